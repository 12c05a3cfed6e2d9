#pragma once

#include "base/action.h"
#include "userdata/record.h"

namespace kelm {
class CardData;
class QuestResultData;
} // namespace kelm

namespace kelm::coop_live {

/// Asks the room for the result of the live, which comes with what was paid: `myUnit`, the player's five
/// cards in seat order as the room had them, is what the result's growth shows. The pushes that arrive before
/// the room's reply fill the result; whatever the reply says, `onReceived` gets the result made of what has
/// come, and the snapshot's values stand for a push that never did.
void ExchangeCoopLiveResult(const PtrList<CardData>& myUnit, Action<const Ptr<QuestResultData>&> onReceived);

} // namespace kelm::coop_live
