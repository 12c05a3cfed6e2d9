/*
 * Wraps stored cards as battle cards one by one, so that positions in the list, empty ones
 * included, stay the same.
 */
#include "live/free_live_battle/free_live_battle_utils.h"

namespace kelm {

PtrList<BattleCardData> FreeLiveBattleUtils::ToBattleCardData(const PtrList<CardData>& cards) {
    return Select(cards, [](const Ptr<CardData>& card) { return ToBattleCardData(card); });
}

Ptr<BattleCardData> FreeLiveBattleUtils::ToBattleCardData(const Ptr<CardData>& card) {
    return card ? New<BattleCardData>(card->SharedData()) : nullptr;
}

} // namespace kelm
