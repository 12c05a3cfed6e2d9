#pragma once

#include "live_rules/appeal_deck.h"

namespace kelm::ten_idol_live {

/// The stage of the ten-idol live numbers its idols in card order: the main unit's five from the centre, then
/// the under unit's. An appeal is danced by the idol of the card that owns it.
inline u32 IdolModelIndexOf(const AppealCardData& card) {
    return static_cast<u32>(ToIndex(card.PositionType()) +
                            (card.Owner()->IsMain() ? 0 : UnitInfo::NUMBER_OF_POSITION));
}

} // namespace kelm::ten_idol_live
