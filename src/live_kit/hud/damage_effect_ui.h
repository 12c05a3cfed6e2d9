#pragma once

#include "core/enums/damage_type.h"
#include "ui/effects/animation_players.h"

namespace kelm {

/// The hits on one place, by their size. Each may be left out.
class DamageEffectUI : public Component {
public:
    /// From its start. Calls back at once if there is none of that size.
    void Play(DamageType type, Action<> onCompleted = {});

private:
    OptionalRef<AnimeEventHandler> m_damageLEffectUI, m_damageMEffectUI, m_damageSEffectUI;
    KELM_FIELDS(m_damageLEffectUI, m_damageMEffectUI, m_damageSEffectUI)
};

/// The one of three that goes with a size of damage; an empty one for no damage.
template <class T>
T OfDamage(DamageType type, const T& small, const T& middle, const T& large) {
    switch (type) {
    case DamageType::S: return small;
    case DamageType::M: return middle;
    case DamageType::L: return large;
    default: return {};
    }
}

} // namespace kelm
