#include "live_rules/player_result.h"

namespace kelm {

PlayerResultData ToPlayerResultData(const LiveResultData& result, PtrList<CardData> cards, u16 condition,
                                    u32 continueCount) {
    const auto positive = [](i32 value) { return static_cast<u32>(std::max(0, value)); };
    const ILiveScoreData& score = *result.m_myScoreData;
    return {.score{positive(score.Vocal()), positive(score.Dance()), positive(score.Style())},
            .vocal_rate = positive(result.m_myVoltageData.Vocal),
            .dance_rate = positive(result.m_myVoltageData.Dance),
            .style_rate = positive(result.m_myVoltageData.Style),
            .gauge_break = result.m_gaugeBreak,
            .appeal_count = result.m_appealCount,
            .special_appeal_count = result.m_spAppealCount,
            .counter_count = result.m_counterCount,
            .condition = condition,
            .continue_count = continueCount,
            .card_list = std::move(cards)};
}

} // namespace kelm
