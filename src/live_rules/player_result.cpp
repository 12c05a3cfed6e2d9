#include "live_rules/player_result.h"

namespace kelm {

PlayerResultData ToPlayerResultData(const LiveResultData& result, PtrList<CardData> cards, u16 condition,
                                    u32 continueCount) {
    // The live keeps signed figures, and a dummy side's may be negative; unsigned on the wire, such a figure
    // would wrap to billions, so it counts as 0.
    const auto figure = [](i32 value) { return static_cast<u32>(std::max(0, value)); };
    const ILiveScoreData& score = *result.m_myScoreData;
    const VoltageRates& rates = result.m_myVoltageData;
    return {{figure(score.Vocal()), figure(score.Dance()), figure(score.Style())},
            {figure(rates.Vocal), figure(rates.Dance), figure(rates.Style)},
            result.m_gaugeBreak,
            result.m_appealCount,
            result.m_spAppealCount,
            result.m_counterCount,
            condition,
            continueCount,
            std::move(cards)};
}

} // namespace kelm
