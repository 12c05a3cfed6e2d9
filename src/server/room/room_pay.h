#pragma once

#include "core/enums/live_result_type.h"
#include "master/live/coop_live.h"
#include "protocol/records/deck_records.h"
#include "server/account.h"
#include "server/account_store.h"

// What shared lives pay. Each payment is one transaction of the account store, made once when the live is
// settled, so that it holds whether or not the producer stays to hear of it.
namespace kelm::server {

struct Seat;

/// The report of a player's own seat at the end of a live. Refuses one that does not read.
LiveFeats ReadLiveReport(string_view json);
/// Keeps the first report of a seat at the end of its live, and the voltage rates that its screen ended with;
/// false, with nothing changed, for a later one.
bool TakeLiveReport(Seat& seat, string_view json);

/// How the unit of a co-op live ended, for all its members alike.
struct CoopUnitResult {
    u64 score = 0;      ///< The unit's total, of all five seats.
    bool isWon = false; ///< It beat the rival on the voltages, as the result screens show.
};

/// Pays a member of a co-op live: the rank of the unit's score earns the rewards, and only a won live counts
/// as a co-op win. Gives the result information and the pushes of what changed, as the items of a real-time
/// payload.
string PayCoopLive(AccountStore& store, u64 userId, const CoopLiveMst& live, const CoopUnitResult& unit,
                   const DeckDataP& deck, u32 now);

/// Pays one side of a battle, and takes the battle point that a ranked one costs. The same items.
string PayBattle(AccountStore& store, u64 userId, LIVE_RESULT_TYPE outcome, bool isRanked, u32 now);

/// The pushes among the items of a payment, as the game API gives them, for a producer whom the room can no
/// longer tell; the result information, which only the room gives, is left out.
string ApiPushesOf(string_view items);

/// Whether the producer has a battle point left for a ranked battle.
bool CanPlayRanked(AccountStore& store, u64 userId, u32 now);

} // namespace kelm::server
