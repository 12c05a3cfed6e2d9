#pragma once

#include "core/enums/damage_type.h"

namespace kelm {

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
