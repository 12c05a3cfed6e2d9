/*
 * Decides live results by comparing two sets of rates, and stands in for a side without a report
 * with the rest of the other's gauges.
 */
#include "server/room/battle_outcome.h"

#include "live_rules/voltage_data.h"

#include <algorithm>

namespace kelm::server {
namespace {

VoltageRates RatesOf(const VoltageRateDataP& data) {
    // Capped before the cast, since a rate of 130 would become -30 in OtherOf.
    const auto rate = [](u32 value) { return static_cast<i32>(std::min<u32>(value, 100)); };
    return {rate(data.vocal_rate), rate(data.dance_rate), rate(data.style_rate)};
}

/// What a screen shows of the other side: the rest of each gauge.
VoltageRates OtherOf(const VoltageRates& rates) {
    return VoltageRates::From([&](PARAM_TYPE type) { return 100 - rates[type]; });
}

} // namespace

LIVE_RESULT_TYPE BattleOutcome(const BattleSide& host, const BattleSide& guest, bool isHost) {
    using enum LIVE_RESULT_TYPE;
    if (!host.hasFinished && !guest.hasFinished) return DRAW;
    // The draw above leaves at least one report, so a missing host is worked out from the guest:
    // 70 there gives 30 here.
    const VoltageRates hostRates = host.hasFinished ? RatesOf(host.voltage) : OtherOf(RatesOf(guest.voltage));
    const VoltageRates guestRates = guest.hasFinished ? RatesOf(guest.voltage) : OtherOf(hostRates);
    // For the guest, a host loss makes false == false, hence WIN.
    return IsWin(true, hostRates, guestRates) == isHost ? WIN : LOSE;
}

bool IsCoopWin(const VoltageRateDataP& unit) {
    const VoltageRates rates = RatesOf(unit);
    return IsWin(true, rates, OtherOf(rates));
}

} // namespace kelm::server
