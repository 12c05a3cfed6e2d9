#pragma once

#include "core/enums/rarity.h"

// How the draw's staging shows each reward. What was drawn came from the server; these only choose the look.
namespace kelm::gacha_effect {

/// The opening and stage of a draw.
enum class RarePattern { FRIEND, OVER_R, OVER_SR };
/// How one reward is revealed.
enum class LastRarePattern { N_OR_R, SSR, SR };

constexpr LastRarePattern ToLastRarePattern(RARITY rare) {
    switch (rare) {
    case RARITY::SR: return LastRarePattern::SR;
    case RARITY::SSR: return LastRarePattern::SSR;
    default: return LastRarePattern::N_OR_R;
    }
}

/// The rarity at which a reward that rises is first shown: the plain rarity of the value one below, so SSR
/// rises from SR, SRP from SR, SR from R and R from N.
constexpr RARITY OneBelow(RARITY rare) {
    return rare == RARITY::NONE ? RARITY::NONE : ToPlaneRarity(RARITY(static_cast<int>(rare) - 1));
}

/// How one reward is staged.
struct EffectUIData {
    RARITY FirstRarity = RARITY::NONE;
    RARITY OriginRarity = RARITY::NONE;
    bool IsFloatee = false;
    u32 UnitId = 0;
    bool IsChanged = false;

    RARITY ViewRarity() const { return IsFloatee && !IsChanged ? FirstRarity : OriginRarity; }
    /// The last reward of a multi draw rising from R to SR is shown at SR from the start.
    bool CheckSkipFloateeEffect(bool isMulti, bool isLast) const {
        return isMulti && isLast && FirstRarity == RARITY::R && OriginRarity == RARITY::SR;
    }
};

} // namespace kelm::gacha_effect
