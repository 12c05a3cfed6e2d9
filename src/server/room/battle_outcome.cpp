#include "server/room/battle_outcome.h"

#include "live_rules/voltage_data.h"

#include <algorithm>

namespace kelm::server {
namespace {

VoltageRates RatesOf(const VoltageRateDataP& data) {
    const auto rate = [](u32 value) { return static_cast<i32>(std::min<u32>(value, 100)); };
    return {rate(data.vocal_rate), rate(data.dance_rate), rate(data.style_rate)};
}

} // namespace

LIVE_RESULT_TYPE BattleOutcome(const BattleSide& host, const BattleSide& guest, bool isHost) {
    using enum LIVE_RESULT_TYPE;
    if (!host.hasFinished && !guest.hasFinished) return DRAW;
    // Read the screen of a side that stayed, so that what it shows is what is paid.
    const bool isHostWin = host.hasFinished
                               ? IsWin(true, RatesOf(host.voltage), RatesOf(host.rivalVoltage))
                               : !IsWin(false, RatesOf(guest.voltage), RatesOf(guest.rivalVoltage));
    return isHostWin == isHost ? WIN : LOSE;
}

} // namespace kelm::server
