#include "core/enums/param_change_type.h"
#include "support/player_test.h"
#include "userdata/events/ranking_data.h"

namespace kelm {
namespace {

using RankingDataTest = SampleTablesTest;

TEST_F(RankingDataTest, ThePlaceGivesItsCrownAndItsTextAndZeroIsUnranked) {
    const std::tuple<u32, const char*, const char*> cases[] = {
        {0, "icon_ranking_crown_4", "Rank -"},       {1, "icon_ranking_crown_1", "Rank 1"},
        {2, "icon_ranking_crown_2", "Rank 2"},       {3, "icon_ranking_crown_3", "Rank 3"},
        {4, "icon_ranking_crown_4", "Rank 4"},       {5, "icon_ranking_crown_4", "Rank 5"},
        {1234, "icon_ranking_crown_4", "Rank 1234"},
    };
    for (const auto& [rank, crown, text] : cases) {
        const SelfRankingData line(SelfRankingDataP{.rank = rank});
        EXPECT_EQ(line.GetRankIconSpriteName(), crown) << rank;
        EXPECT_EQ(line.FormatRankText(SYSTEM_TEXT_ID::RANKING_RANK), text) << rank;
    }
}

TEST_F(RankingDataTest, AnElectionResultTellsHowFarAnIdolMovedAndWhichWay) {
    const std::tuple<i8, ParamChangeType, UI_LABEL_COLOR_TYPE, const char*> cases[] = {
        {3, ParamChangeType::UP, UI_LABEL_COLOR_TYPE::PINK, "3"},
        {0, ParamChangeType::EQUAL, UI_LABEL_COLOR_TYPE::GREEN, "-"},
        {-2, ParamChangeType::DOWN, UI_LABEL_COLOR_TYPE::BLACK, "2"},
    };
    for (const auto& [change, type, color, text] : cases) {
        const ElectionRankingData line(ElectionRankingResultDataP{.rank = 1, .rank_change = change});
        EXPECT_TRUE(line.IsResult());
        EXPECT_EQ(line.GetParamChangeType(), type) << int(change);
        EXPECT_EQ(line.GetRankChangeColorType(), color) << int(change);
        EXPECT_EQ(line.GetRankChangeText(), text) << int(change);
    }
    EXPECT_FALSE(ElectionRankingData(ElectionRankingDataP{.rank = 1}).IsResult());
}

} // namespace
} // namespace kelm
