#pragma once

#include "base/enum.h"

namespace kelm {

/// The size class of a hit on the voltage.
KELM_ENUM(DamageType, NONE, S, M, L);

inline namespace DamageTypeExt {
constexpr int DAMAGE_S_MIN_VALUE = 1;
constexpr int DAMAGE_M_MIN_VALUE = 16;
constexpr int DAMAGE_L_MIN_VALUE = 30;

constexpr DamageType GetDamageType(int damageValue) {
    if (damageValue >= DAMAGE_L_MIN_VALUE) return DamageType::L;
    if (damageValue >= DAMAGE_M_MIN_VALUE) return DamageType::M;
    return damageValue >= DAMAGE_S_MIN_VALUE ? DamageType::S : DamageType::NONE;
}
} // namespace DamageTypeExt

} // namespace kelm
