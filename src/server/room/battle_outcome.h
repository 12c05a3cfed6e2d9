#pragma once

#include "core/enums/live_result_type.h"
#include "protocol/records/room_records.h"

namespace kelm::server {

/// One side of a battle as the room saw it end.
struct BattleSide {
    bool hasFinished = false; ///< Stayed in the live to its end and reported it.
    /// This side's own rates, each 0 to 100, as its screen ended with them.
    VoltageRateDataP voltage{50, 50, 50};
};

/// The outcome for the host, or else for the guest, by the screens' rule: two of the three voltages, the host
/// taking a tie. Both sides apply the same moves, so each report's rates are what the other's screen shows of
/// that side. A side that did not finish is reckoned at the rest of the other's gauges, which is what that
/// screen shows of it. Only those who stayed are paid; when neither did, it is a draw.
LIVE_RESULT_TYPE BattleOutcome(const BattleSide& host, const BattleSide& guest, bool isHost);

/// Whether a co-op unit beat the rival that the game plays, by the same rule: the rates that a member's
/// screen ended with against the rest of each gauge, the unit taking a tie as the result screen gives it.
bool IsCoopWin(const VoltageRateDataP& unit);

} // namespace kelm::server
