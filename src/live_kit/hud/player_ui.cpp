/*
 * Passes a side's state and the events of a live on to the parts of its panel. SetDisp binds the
 * side, and the update methods then read its current values again, so they are to be called after
 * the side has changed. Damage, stun and appeal are passed in as events and start effects without
 * reading the side. Sounds and shakes are started here or from callbacks set in OnCreate.
 */
#include "live_kit/hud/player_ui.h"

#include "content/sound/se_player.h"
#include "live_kit/hud/damage_sizes.h"
#include "live_kit/hud/gauges.h"
#include "live_kit/hud/idol_pictures.h"
#include "live_kit/hud/player_parts.h"
#include "live_rules/live_player_data.h"
#include "ui/effects/animation_players.h"

namespace kelm {

KELM_COMPONENT(NewPlayerUI)

const NewPlayerUI::DamageEffectUI* NewPlayerUI::DamageEffectManager::GetEffect(PARAM_TYPE type) const {
    switch (type) {
    case PARAM_TYPE::NONE: return &m_allEffectUI;
    case PARAM_TYPE::VOCAL: return &m_volcaEffectUI;
    case PARAM_TYPE::DANCE: return &m_danceEffectUI;
    case PARAM_TYPE::STYLE: return &m_styleEffectUI;
    default: return nullptr;
    }
}

void NewPlayerUI::DamageEffectManager::Play(PARAM_TYPE paramType, DamageType damageType,
                                            Action<> onCompleted) const {
    const DamageEffectUI* effect = GetEffect(paramType);
    // A missing effect still calls back, so a caller waiting for the end is not left hanging.
    if (!effect) return onCompleted();
    effect->Play(damageType, std::move(onCompleted));
}

Ref<AnimeEventHandler> NewPlayerUI::DamageEffectUI::GetEffect(DamageType type) const {
    return OfDamage<Ref<AnimeEventHandler>>(type, m_damageSEffectUI, m_damageMEffectUI, m_damageLEffectUI);
}

void NewPlayerUI::DamageEffectUI::Play(DamageType type, Action<> onCompleted) const {
    const Ref<AnimeEventHandler> effect = GetEffect(type);
    if (!effect) return onCompleted();
    // A hit that lands during an earlier one of the same size and place starts the animation over.
    effect->Stop();
    effect->Play(std::move(onCompleted));
}

void NewPlayerUI::OnCreate() {
    // The face shakes when the stun animation raises its common event, not when OnStun is called.
    m_stunAnimeEventHandler->mOnCommon = Weak(this, [this] { PlayIfNotNull(m_idolFaceShacker); });
    m_spGaugeUI->OnMax = Weak(this, [this] {
        m_spGaugeMaxEffectUI->Replay();
        SeTypeExt::Play(SeType::LIVE_SP_MAX);
    });
}

void NewPlayerUI::OnDestroy() {
    if (m_spGaugeUI) m_spGaugeUI->OnMax = {};
}

void NewPlayerUI::SetDisp(Ptr<LivePlayerData> side) {
    m_data = std::move(side);
    if (!m_data) return;
    m_idolFaceUI->SetDisp(m_data->MainCardData());
    // Points at the target inside the side and shares ownership of the whole side, so the marker
    // can read later changes.
    m_targetTypeUI->SetDisp(Ptr<const Selectable<PARAM_TYPE>>(m_data, &m_data->SelectableTarget()));
    const Ptr<VoltageData>& voltage = m_data->VoltageData();
    m_lifeUI->SetDisp(LifeUIData::Breaks(voltage, &voltage->BreakedVoltageList()));
    UpdateDispForSpGauge();
}

void NewPlayerUI::UpdateDispForSpGauge() {
    if (!m_data) return;
    // The same gauge data object is refilled and handed over each time.
    m_spGaugeUIData->SetData(m_data->SpData());
    m_spGaugeUI->SetDisp(m_spGaugeUIData);
}

void NewPlayerUI::UpdateDispForIdolFace() {
    if (!m_data) return;
    const VoltageData& voltage = *m_data->VoltageData();
    int totalVoltageRate = 0;
    for (const PARAM_TYPE type : PARAM_TYPES) totalVoltageRate += voltage.GetRate(type);
    m_idolFaceUI->SetFaceType(voltage.IsWinningWithGame(), totalVoltageRate);
}

void NewPlayerUI::UpdateDispForTargetType() {
    // The marker takes the new target's sprites first, so the glow that follows shows the new
    // param.
    m_targetTypeUI->UpdateDisp();
    m_targetTypeUI->PlayEffect();
    SeTypeExt::Play(SeType::LIVE_CHANGE_TARGET);
}

void NewPlayerUI::UpdateDispForBreakedVoltageIcon() {
    m_lifeUI->UpdateDisp();
    if (m_isOverKilled || !m_data || !m_data->IsOverKill()) return;
    // Nothing here clears the flag, so binding another side does not allow a second shatter.
    m_isOverKilled = true;
    m_overKillEffectUI->Play();
}

void NewPlayerUI::OnDamage(PARAM_TYPE paramType, DamageType damageType) {
    const UIRandomShakeData* shake = OfDamage<const UIRandomShakeData*>(
        damageType, &m_damageSFaceShackeData, &m_damageMFaceShackeData, &m_damageLFaceShackeData);
    // No damage gives no shake data, and the face stays still.
    if (shake) m_idolFaceShacker->Play(*shake);
    m_damageEffectManager.Play(paramType, damageType, {});
}

void NewPlayerUI::OnStun(StunSystem::State state) {
    // Runs for every state: leaving the stun cuts the animation off, and a new stun starts it
    // afresh.
    m_stunAnimeEventHandler->Stop();
    if (state != StunSystem::State::STUN) return;
    SeTypeExt::Play(SeType::LIVE_STUN);
    m_stunAnimeEventHandler->Play();
    if (m_screenShacker) m_screenShacker->Play();
}

void NewPlayerUI::OnNormalAppeal(PARAM_TYPE) {
    // The param is ignored; the glow keeps the sprite of the target last shown.
    m_normalAppealEffectUI->Play();
    m_targetTypeUI->PlayEffect();
}

void NewPlayerUI::SetEnableDangerEffect(bool isEnable) {
    m_dangerTextUI->PlayOrStop(isEnable);
}

} // namespace kelm
