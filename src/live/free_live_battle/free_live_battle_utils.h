#pragma once

#include "userdata/cards/battle_card_data.h"

namespace kelm::FreeLiveBattleUtils {

/// A stored opponent's cards as cards of a live, in the same order. Empty entries stay empty, and the
/// parameters stay as the record holds them.
PtrList<BattleCardData> ToBattleCardData(const PtrList<CardData>& cards);
Ptr<BattleCardData> ToBattleCardData(const Ptr<CardData>& card);

} // namespace kelm::FreeLiveBattleUtils
