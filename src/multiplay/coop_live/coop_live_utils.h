#pragma once

#include "live_rules/live_user_data.h"
#include "userdata/cards/card_data.h"

namespace kelm::coop_live::CoopLiveUtils {

/// The main card of my own seat plays as it is; the others' as versus cards, with their own values.
Ptr<ICardData> GetCardData(bool isMyDeck, const Ptr<CardData>& card);
/// A producer's name, or for the computer's seat "<host> (CPU <number>)" in the player's language.
string PlayerName(const LiveUserData& user);

} // namespace kelm::coop_live::CoopLiveUtils
