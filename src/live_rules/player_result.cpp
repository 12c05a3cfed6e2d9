#include "live_rules/player_result.h"

namespace kelm {

PlayerResultData ToPlayerResultData(const LiveResultData& result, PtrList<CardData> cards, u16 condition,
                                    u32 continueCount) {
    const auto positive = [](i32 value) { return static_cast<u32>(std::max(0, value)); };
    return {.score{positive(result.MyScore.Vocal), positive(result.MyScore.Dance),
                   positive(result.MyScore.Style)},
            .vocal_rate = positive(result.MyVoltage.Vocal),
            .dance_rate = positive(result.MyVoltage.Dance),
            .style_rate = positive(result.MyVoltage.Style),
            .gauge_break = result.GaugeBreak,
            .appeal_count = result.AppealCount,
            .special_appeal_count = result.SpAppealCount,
            .counter_count = result.CounterCount,
            .condition = condition,
            .continue_count = continueCount,
            .card_list = std::move(cards)};
}

} // namespace kelm
