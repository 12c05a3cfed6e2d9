/*
 * Decides who won a live and derives what the result needs from rates or scores. A tie goes to the
 * host, and `LiveResultData` judges its own side as host, so 50 to 50 is a win there.
 */
#include "live/rules/live_result_data.h"

#include "core/sequence.h"

namespace kelm {

bool IsWin(bool isHost, const VoltageRates& mine, const VoltageRates& rival) {
    return Count(PARAM_TYPES, [&](PARAM_TYPE type) {
               return isHost ? mine[type] >= rival[type] : mine[type] > rival[type];
           }) >= 2;
}

VoltageRates SkipVoltageRates(const Scores& mine, const Scores& rival) {
    return VoltageRates::From([&](PARAM_TYPE type) {
        const u64 own = static_cast<u32>(mine[type]), other = static_cast<u32>(rival[type]);
        if (own + other == 0) return 50;
        const u64 share = own * 100 / (own + other), otherShare = other * 100 / (own + other);
        // Both shares are rounded down, so the larger takes the lost point: scores 2 and 1 give 66
        // and 33, shown as 67 and 33. Computed from the other side, the rates match.
        return static_cast<int>(share + otherShare < 100 && share > otherShare ? share + 1 : share);
    });
}

VoiceGroupType GetVoiceGroupType(bool isWin, int myVoltageTotal) {
    using enum VoiceGroupType;
    if (isWin)
        return myVoltageTotal > 250   ? LIVE_WIN_GREAT_DIFF
               : myVoltageTotal > 200 ? LIVE_WIN_NORMAL
                                      : LIVE_WIN_NARROW_MARGIN;
    return myVoltageTotal > 100  ? LIVE_LOSE_NARROW_MARGIN
           : myVoltageTotal > 50 ? LIVE_LOSE_NORMAL
                                 : LIVE_LOSE_GREAT_DIFF;
}

void LiveResultData::ForceWin() {
    if (IsWin()) return;
    for (const PARAM_TYPE type : PARAM_TYPES) {
        // A rate of exactly 50 stays, as the tie already counts: 30, 50, 70 become 51, 50, 70.
        if (MyVoltage[type] < 50) MyVoltage[type] = 51;
        RivalVoltage[type] = 100 - MyVoltage[type];
    }
}

} // namespace kelm
