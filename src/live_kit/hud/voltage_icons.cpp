#include "live_kit/hud/voltage_icons.h"

#include "base/numeric.h"
#include "content/sound/se_player.h"
#include "core/names/additive_atlas.h"
#include "core/task.h"
#include "live_kit/hud/damage_effect_ui.h"
#include "live_kit/hud/live_number.h"
#include "platform/widgets/sprite.h"

namespace kelm {
namespace {

/// Rises from 0 to 1 and falls back as `phase` goes from 0 to 1.
float Peak(float phase) {
    return 1 - std::abs(2 * std::clamp(phase, 0.f, 1.f) - 1);
}

} // namespace

KELM_COMPONENT(DangerIconUI)
KELM_COMPONENT(VoltageIconUI)
KELM_COMPONENT(VoltageIconUIList)

void DangerIconUI::Play(DirectionType direction) {
    m_tweener.Kill();
    if (m_iconSpriteUI) {
        m_iconSpriteUI->SetSpriteName(direction == DirectionType::LeftToRight
                                          ? AdditiveAtlas::ef_live_tip_danger_player
                                          : AdditiveAtlas::ef_live_tip_danger_enemy);
    }
    m_tweener =
        Tweens::To(Weak(this, &DangerIconUI::Blink), 0, 1, 1).SetEase(Ease::Linear).SetLoops(Tween::ENDLESS);
    SetActive(true);
}

void DangerIconUI::Stop() {
    m_tweener.Kill();
    SetActive(false);
}

void DangerIconUI::Blink(float phase) {
    constexpr float FLASH_START = 0.1f, FLASH_LENGTH = 0.6f;
    m_iconUI->SetAlpha(Peak(phase));
    m_textUI->SetAlpha(1 - phase);
    m_textAddUI->SetAlpha(Peak((phase - FLASH_START) / FLASH_LENGTH));
}

void VoltageIconUI::SetTrack(float left, float right) {
    m_left = left;
    m_right = right;
}

void VoltageIconUI::Move(int rate, bool isBreaked) {
    m_tweener.Kill();
    const int from = std::exchange(m_endRate, rate);
    m_tweener = Tweens::To(Weak(this, &VoltageIconUI::ShowRate), float(from), float(rate), m_duration)
                    .SetEase(Ease::InOutSine);
    if (isBreaked) m_tweener.OnComplete(Weak(this, &VoltageIconUI::PlayBreakAnimation));
}

void VoltageIconUI::ShowRate(float rate) {
    const float share = std::clamp(rate * 0.01f, 0.f, 1.f);
    SetLocalPositionX(std::lerp(m_left, m_right, share));
    m_rateUI->SetValue(ToInt(rate));
    if (m_trackUI) m_trackUI->SetFillAmount(share);

    constexpr float ROOM_NEEDED = 0.25f;
    m_scoreUI->SetLocalPositionX(share > 1 - ROOM_NEEDED ? -m_sideOffset : m_sideOffset);
    m_dangerUI->SetLocalPositionX(share < ROOM_NEEDED ? m_sideOffset : -m_sideOffset);
}

void VoltageIconUI::PlayBreakAnimation() {
    if (std::exchange(m_isBreaked, true)) return;
    m_baseUI->SetActive(false);
    PlayIfNotNull(m_breakEffectUI);
    PlayIfNotNull(m_screenShaker, m_screenShakeData);
    OnBreaked();
    SeTypeExt::Play(SeType::LIVE_BREAK);
}

void VoltageIconUI::OnDamage(DamageType damageType) {
    if (damageType == DamageType::NONE) return;
    SeTypeExt::Play(
        OfDamage(damageType, SeType::LIVE_DAMAGE_S, SeType::LIVE_DAMAGE_M, SeType::LIVE_DAMAGE_L));
    m_damageEffectUI->Play(damageType);
}

void VoltageIconUI::ShowScoreUI(int score, Action<> onEnded) {
    m_scoreUI->Play(score, std::move(onEnded));
}

void VoltageIconUI::SetState(StunSystem::State myState, StunSystem::State rivalState) {
    if (myState == StunSystem::State::DANGER)
        return m_dangerUI->Play(DangerIconUI::DirectionType::LeftToRight);
    if (rivalState == StunSystem::State::DANGER)
        return m_dangerUI->Play(DangerIconUI::DirectionType::RightToLeft);
    m_dangerUI->Stop();
}

Ref<VoltageIconUI> VoltageIconUIList::GetUI(PARAM_TYPE type) const {
    return PerParam<Ref<VoltageIconUI>>{m_vocalIconUI, m_danceIconUI, m_styleIconUI}.Get(type);
}

Ptr<VoltageIconUIData> VoltageIconUIList::GetUIData(PARAM_TYPE type) const {
    return IsParam(type) ? m_iconData.Get(type) : nullptr;
}

void VoltageIconUIList::OnCreate() {
    for (const PARAM_TYPE type : PARAM_TYPES) {
        m_iconData[type] = New<VoltageIconUIData>(type, m_leftLimitPosX, m_rightLimitPosX - m_leftLimitPosX);
        GetUI(type)->SetTrack(m_leftLimitPosX, m_rightLimitPosX);
        GetUI(type)->OnBreaked = Weak(this, [this, type] {
            m_breakedVoltageList.push_back(type);
            m_hasNewBreak = true;
        });
    }
}

void VoltageIconUIList::OnLateUpdate() {
    if (std::exchange(m_hasNewBreak, false)) OnBreaked(m_breakedVoltageList);
}

void VoltageIconUIList::SetData(Ptr<VoltageData> voltage) {
    for (const PARAM_TYPE type : PARAM_TYPES) {
        m_iconData[type]->SetData(voltage);
        UpdateDisp(type);
    }
}

void VoltageIconUIList::UpdateDisp(PARAM_TYPE type) {
    const Ptr<VoltageIconUIData> data = GetUIData(type);
    if (data && data->VoltageType() != PARAM_TYPE::NONE) GetUI(type)->Move(data->Rate(), data->IsBreaked());
}

void VoltageIconUIList::OnDamage(PARAM_TYPE type, DamageType damageType) {
    if (IsParam(type)) GetUI(type)->OnDamage(damageType);
}

void VoltageIconUIList::ShowScoreUI(const Scores& scores, Action<> onEnded) {
    const Action<> onOneEnded = MultiTask::CallOfCountsFromDelegate(PARAM_TYPES.size(), std::move(onEnded));
    for (const PARAM_TYPE type : PARAM_TYPES) GetUI(type)->ShowScoreUI(scores[type], onOneEnded);
}

void VoltageIconUIList::SetState(PARAM_TYPE type, StunSystem::State myState, StunSystem::State rivalState) {
    if (IsParam(type)) GetUI(type)->SetState(myState, rivalState);
}

} // namespace kelm
