#pragma once

#include "core/enums/live_result_type.h"
#include "protocol/records/room_records.h"

namespace kelm::server {

/// One side of a battle as the room saw it end.
struct BattleSide {
    bool hasFinished = false; ///< Stayed in the live to its end and reported it.
    /// This side's rates and its rival's, each 0 to 100, as its own screen ended with them.
    VoltageRateDataP voltage{50, 50, 50}, rivalVoltage{50, 50, 50};
};

/// The outcome for the host, or else for the guest. Both screens decide by the voltages, two of three, the
/// host taking a tie; the room decides alike, reading the host's report, or the guest's when the host did not
/// finish, so that exactly one side wins and a side that stays to the end is paid as its screen shows. Only
/// those who stayed are paid; when neither did, it is a draw.
LIVE_RESULT_TYPE BattleOutcome(const BattleSide& host, const BattleSide& guest, bool isHost);

} // namespace kelm::server
