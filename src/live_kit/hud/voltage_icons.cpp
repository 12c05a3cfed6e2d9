/*
 * Moves one icon for each param along the voltage line, and plays its break, damage, score and
 * danger effects. The list owns a data object per param and shares it with that param's icon, so
 * new data needs only a refresh, which starts a tween of position and rate. When that tween ends
 * on broken data, the icon plays its break once and tells the list. The list gathers such reports
 * and passes them on in its late update. The danger sign is a separate endless loop that the stun
 * states switch on and off.
 */
#include "live_kit/hud/voltage_icons.h"

#include "base/numeric.h"
#include "content/sound/se_player.h"
#include "core/names/additive_atlas.h"
#include "core/task.h"
#include "live_kit/hud/damage_sizes.h"
#include "live_kit/hud/live_number.h"
#include "platform/widgets/sprite.h"
#include "ui/effects/animation_players.h"

namespace kelm {
namespace {

/// Rises from 0 to 1 and falls back as `phase` goes from 0 to 1.
float Peak(float phase) {
    // A phase of 0.25 gives 0.5, 0.5 gives 1 and 0.75 gives 0.5; anything outside 0 to 1 is
    // clamped and gives 0.
    return 1 - std::abs(2 * std::clamp(phase, 0.f, 1.f) - 1);
}

} // namespace

KELM_COMPONENT(DangerIconUI)
KELM_COMPONENT(VoltageIconUI)
KELM_COMPONENT(VoltageIconUIList)

void DangerIconUI::Play(DirectionType direction) {
    // Ends the earlier endless loop first, or two loops would write the same alphas.
    Stop();
    m_tweenSeq = DoPlay(direction);
    SetActive(true);
}

void DangerIconUI::Stop() {
    m_tweenSeq.Kill();
    SetActive(false);
}

Tween DangerIconUI::DoPlay(DirectionType direction) {
    if (m_iconSpriteUI) m_iconSpriteUI->SetSpriteName(GetIconSpriteName(direction));
    const auto loop = [this](void (DangerIconUI::*update)(float)) {
        return Tweens::To(Weak(this, update), 0, 1, 1).SetEase(Ease::Linear);
    };
    // The three parts are joined, not appended, so they share one clock and stay in step through
    // every repeat.
    return Tweens::Sequence()
        .Join(loop(&DangerIconUI::OnUpdateForIconUI))
        .Join(loop(&DangerIconUI::OnUpdateForTextUI))
        .Join(loop(&DangerIconUI::OnUpdateForAddTextUI))
        .SetLoops(Tween::ENDLESS);
}

string_view DangerIconUI::GetIconSpriteName(DirectionType direction) {
    switch (direction) {
    case DirectionType::LeftToRight: return AdditiveAtlas::ef_live_tip_danger_player;
    case DirectionType::RightToLeft: return AdditiveAtlas::ef_live_tip_danger_enemy;
    }
    // Reached only by a value outside the two directions.
    return "none";
}

void DangerIconUI::OnUpdateForIconUI(float value) {
    m_iconUI->SetAlpha(Peak(value));
}

void DangerIconUI::OnUpdateForTextUI(float value) {
    // Falls evenly from 1 to 0 and jumps back to full at the next round, unlike the icon, which is
    // dark at both ends.
    m_textUI->SetAlpha(1 - value);
}

void DangerIconUI::OnUpdateForAddTextUI(float value) {
    // Dark until the offset, brightest half a length after it, dark again after a full length. If
    // the offset were 0.2 and the length 0.4, the peak would come at 0.4.
    m_textAddUI->SetAlpha(
        Peak(std::clamp(value - ADD_TEXT_UI_FLASH_TIME_OFFSET, 0.f, 1.f) / ADD_TEXT_UI_FLASH_TIME_LENGTH));
}

Ptr<const VoltageIconUIData::ParamData> VoltageIconUIData::Of(const Ptr<VoltageData>& voltage,
                                                              PARAM_TYPE type) {
    const ParamData* param = voltage ? voltage->GetRateData(type) : nullptr;
    // Points at the param but shares ownership of the whole voltage data, so the param stays valid
    // as long as the pointer is held.
    return param ? Ptr<const ParamData>(voltage, param) : nullptr;
}

void VoltageIconUI::SetDisp(Ptr<VoltageIconUIData> data) {
    m_data = std::move(data);
    UpdateDisp();
}

void VoltageIconUI::UpdateDisp() {
    if (m_data) Move(m_data->GetPositionX(), m_data->Rate());
}

void VoltageIconUI::Move(float posX, int rate) {
    m_tweener.Kill();
    // The previous target becomes the start and the new one is stored in the same step. After a
    // move to 40, a move to 70 runs from 40 to 70, and the rate below follows the same rule.
    m_startPositionX = std::exchange(m_endPositionX, posX);
    m_startRate = std::exchange(m_endRate, rate);
    m_tweener = Tweens::To(Weak(this, &VoltageIconUI::Step), 0, 1, m_duration)
                    .SetEase(Ease::InOutSine)
                    .OnComplete(Weak(this, [this] {
                        // Tested at the end of the move, so the icon arrives before it breaks.
                        // Later refreshes run this again, and m_isBreaked keeps the break from
                        // playing twice.
                        if (m_data && m_data->IsBreaked() && !m_isBreaked) {
                            m_isBreaked = true;
                            PlayBreakAnimation();
                        }
                    }));
}

void VoltageIconUI::Step(float v) {
    SetLocalPositionX(std::lerp(m_startPositionX, m_endPositionX, v));
    // The number counts along with the slide: from 100 to 150 it shows 125 halfway.
    m_rateUI->SetValue(ToInt(std::lerp(float(m_startRate), float(m_endRate), v)));
}

void VoltageIconUI::PlayBreakAnimation() {
    m_baseUI->SetActive(false);
    PlayIfNotNull(m_breakEffectUI);
    PlayIfNotNull(m_screenShaker, m_screenShakeData);
    // Puts the param on the list's waiting breaks; the list's own OnBreaked follows in its late
    // update.
    OnBreaked();
    SeTypeExt::Play(SeType::LIVE_BREAK);
}

void VoltageIconUI::OnDestroy() {
    m_tweener.Kill();
    OnBreaked = nullptr;
}

void VoltageIconUI::PlayDamageSe(DamageType damageType) const {
    if (damageType == DamageType::NONE) return;
    SeTypeExt::Play(
        OfDamage(damageType, SeType::LIVE_DAMAGE_S, SeType::LIVE_DAMAGE_M, SeType::LIVE_DAMAGE_L));
}

Ref<AnimeEventHandler> VoltageIconUI::GetDamageEffect(DamageType damageType) const {
    return OfDamage<Ref<AnimeEventHandler>>(damageType, m_damageSEffectUI, m_damageMEffectUI,
                                            m_damageLEffectUI);
}

void VoltageIconUI::PlayDamageEffect(DamageType damageType) {
    const Ref<AnimeEventHandler> effect = GetDamageEffect(damageType);
    if (!effect) return;
    // Stopped first so that a quick second hit starts the effect anew. It is then placed where the
    // icon is at this moment, since the icon may have moved since the last hit.
    effect->Stop();
    effect->SetPosition(m_iconUI->Position());
    effect->Play();
}

void VoltageIconUI::ShowScoreUI(int score, Action<> onEnded) {
    m_scoreUI->Play(score, std::move(onEnded));
}

void VoltageIconUI::SetState(StunSystem::State myState, StunSystem::State rivalState) {
    // The player's danger comes first: with both sides in DANGER the sign shows the player's
    // sprite, and the rival's only when the player is out of danger.
    if (myState == StunSystem::State::DANGER)
        return m_dangerUI->Play(DangerIconUI::DirectionType::LeftToRight);
    if (rivalState == StunSystem::State::DANGER)
        return m_dangerUI->Play(DangerIconUI::DirectionType::RightToLeft);
    m_dangerUI->Stop();
}

Ref<VoltageIconUI> VoltageIconUIList::GetUI(PARAM_TYPE type) const {
    // Does not test the type itself; SetData, UpdateDisp, OnDamage and SetState check IsParam
    // before asking for an icon.
    return PerParam<Ref<VoltageIconUI>>{m_vocalIconUI, m_danceIconUI, m_styleIconUI}.Get(type);
}

Ptr<VoltageIconUIData> VoltageIconUIList::GetUIData(PARAM_TYPE type) const {
    return IsParam(type) ? m_iconData.Get(type) : nullptr;
}

void VoltageIconUIList::OnCreate() {
    // Needed before the loop, which hands the length to each data object.
    m_length = m_rightLimitPosX - m_leftLimitPosX;
    for (const PARAM_TYPE type : PARAM_TYPES) {
        m_iconData[type] = New<VoltageIconUIData>(m_leftLimitPosX, m_length);
        GetUI(type)->SetDisp(m_iconData[type]);
        // Only noted here, so icons that break in the same frame are reported together.
        GetUI(type)->OnBreaked = Weak(this, [this, type] { m_breakVoltageList.push_back(m_iconData[type]); });
    }
}

void VoltageIconUIList::OnLateUpdate() {
    if (m_breakVoltageList.empty()) return;
    // One list holds the breaks since the last report, the other all so far. If VOCAL breaks and
    // DANCE follows later, the second report carries both.
    m_breakedVoltageList.insert(m_breakedVoltageList.end(), m_breakVoltageList.begin(),
                                m_breakVoltageList.end());
    // Emptied before the call, so a break noted during OnBreaked is kept for the next late update.
    m_breakVoltageList.clear();
    OnBreaked(m_breakedVoltageList);
}

void VoltageIconUIList::SetData(PARAM_TYPE type, Ptr<const VoltageIconUIData::ParamData> data) {
    if (!IsParam(type)) return;
    // The icon holds this same object, so changing it in place is enough and SetDisp need not be
    // called again.
    m_iconData[type]->SetData(std::move(data));
    UpdateDisp(type);
}

void VoltageIconUIList::UpdateDisp(PARAM_TYPE type) {
    if (IsParam(type)) GetUI(type)->UpdateDisp();
}

void VoltageIconUIList::OnDamage(PARAM_TYPE type, DamageType damageType) {
    if (!IsParam(type)) return;
    GetUI(type)->PlayDamageSe(damageType);
    GetUI(type)->PlayDamageEffect(damageType);
}

void VoltageIconUIList::ShowScoreUI(const Scores& scores, Action<> onEnded) {
    // The wrapper counts one end per param, so onEnded waits for the last of the scores.
    const Action<> onOneEnded = MultiTask::CallOfCountsFromDelegate(PARAM_TYPES.size(), std::move(onEnded));
    for (const PARAM_TYPE type : PARAM_TYPES) GetUI(type)->ShowScoreUI(scores[type], onOneEnded);
}

void VoltageIconUIList::SetState(PARAM_TYPE type, StunSystem::State myState, StunSystem::State rivalState) {
    if (IsParam(type)) GetUI(type)->SetState(myState, rivalState);
}

} // namespace kelm
