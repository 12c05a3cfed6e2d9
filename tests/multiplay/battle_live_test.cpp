/*
 * Checks the JSON of the message that ends a battle live by turning a made-up result into a
 * report, wrapping that in the send parameter and comparing the whole text.
 */
#include "core/json.h"
#include "live_rules/player_result.h"
#include "realtime/messages/battle.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

// The end of a battle live tells the room the producer's own side only: the rival's figures stay out.
TEST(BattleLiveEnd, ReportsTheOwnSideAsAResultTextUnderItsLongKeys) {
    // The style score of -40 is expected as 0 and leaves the total alone: 1200 + 300 = 1500, not
    // 1460. The style rates are 50 on both sides, so only vocal and dance can reveal swapped
    // rates.
    const LiveResultData result(nullptr, false, New<DummyScoreData>(1200, 300, -40),
                                New<DummyScoreData>(9000, 9000, 9000), {61, 45, 50}, {39, 55, 50}, 1, 7, 1, 2,
                                {});
    const PlayerResultData report = ToPlayerResultData(result, {}, 500);

    EXPECT_EQ(WebSocketProtocol::JsonSendParamBattleLiveEnd::Id, 2330);
    // The report travels as a string inside the outer object, hence the escaped quotes. The match
    // is exact, so key order counts, and card_list keeps ten entries even when all are null.
    EXPECT_EQ(
        JsonManager::ToJson(WebSocketProtocol::JsonSendParamBattleLiveEnd{report.ToJson()}),
        R"({"json_live_data":"{\"total_score\":1500,\"vocal_score\":1200,\"dance_score\":300,\"style_score\":0,)"
        R"(\"vocal_rate\":61,\"dance_rate\":45,\"style_rate\":50,\"gauge_break\":1,\"appeal_count\":7,)"
        R"(\"special_appeal_count\":1,\"counter_count\":2,\"condition\":500,\"continue_count\":0,)"
        R"(\"total_param\":0,\"card_list\":[null,null,null,null,null,null,null,null,null,null]}"})");
}

} // namespace
} // namespace kelm
