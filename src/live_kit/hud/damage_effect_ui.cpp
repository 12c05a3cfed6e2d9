/*
 * Plays the one effect that fits a hit's size, stopping it first so that a repeated hit starts
 * afresh.
 */
#include "live_kit/hud/damage_effect_ui.h"

namespace kelm {

KELM_COMPONENT(DamageEffectUI)

void DamageEffectUI::Play(DamageType type, Action<> onCompleted) {
    const Ref<AnimeEventHandler> effect =
        OfDamage(type, m_damageSEffectUI, m_damageMEffectUI, m_damageLEffectUI);
    if (!effect) return onCompleted();
    effect->Stop();
    effect->Play(std::move(onCompleted));
}

} // namespace kelm
