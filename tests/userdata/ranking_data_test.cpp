/*
 * Checks the ranking records by building them from designated values or short-key JSON and reading
 * them back through their wrappers and the helper functions over those. Table-driven cases pin how
 * a place or a change of place turns into text, sprite and colour. The other tests write to a
 * record after it is wrapped, or set it again, to show what is shared and what is looked up at set
 * time. The character rows come from a small CSV, which has to be loaded before a line is made,
 * since the line takes its row then.
 */
#include "core/enums/param_change_type.h"
#include <gmock/gmock.h>

#include "support/player_test.h"
#include "userdata/events/ranking_data.h"

namespace kelm {
namespace {

using RankingDataTest = SampleTablesTest;

TEST_F(RankingDataTest, ThePlaceGivesItsCrownAndItsTextAndZeroIsUnranked) {
    const std::tuple<u32, bool, u32, const char*, const char*> cases[] = {
        {0, false, 4, "icon_ranking_crown_4", "Rank -"},
        {1, true, 1, "icon_ranking_crown_1", "Rank 1"},
        {2, true, 2, "icon_ranking_crown_2", "Rank 2"},
        {3, true, 3, "icon_ranking_crown_3", "Rank 3"},
        {4, false, 4, "icon_ranking_crown_4", "Rank 4"},
        {5, false, 4, "icon_ranking_crown_4", "Rank 5"},
        {250, false, 4, "icon_ranking_crown_4", "Rank 250"},
        {1234, false, 4, "icon_ranking_crown_4", "Rank 1234"},
    };
    using namespace IRankingDataExt;
    for (const auto& [rank, isCrown, crownRank, crown, text] : cases) {
        const SelfRankingData line(SelfRankingDataP{.rank = rank});
        EXPECT_EQ(IsCrown(line), isCrown) << rank;
        // Only places 1 to 3 keep their own crown number; 0 and everything from 4 up fall to 4,
        // which also ends the sprite name, so 250 gives icon_ranking_crown_4.
        EXPECT_EQ(GetCrownRank(line), crownRank) << rank;
        EXPECT_EQ(GetRankIconSpriteName(line), crown) << rank;
        EXPECT_EQ(GetRankText(line), rank == 0 ? "-" : std::to_string(rank)) << rank;
        EXPECT_EQ(FormatRankText(line, SYSTEM_TEXT_ID::RANKING_RANK), text) << rank;
        // Being ranked is a wider test than having a crown: place 4 has none but is ranked in, and
        // only 0 is not.
        EXPECT_EQ(RankingDetailData(RankingDetailDataP{.rank = rank}).IsRankIn(), rank != 0) << rank;
    }
}

// A finished ranking makes its detail once, over the detail record it came with, and the detail's rewards
// are over that record's own lines.
TEST_F(RankingDataTest, AFinishedRankingKeepsOneDetailOverItsOwnRecord) {
    auto record = JsonManager::FromJson<EventRankingResultDataP>(
        R"({"ei":3,"en":"Spring","rrd":{"r":7,"p":"9","rl":[{"rt":3,"ri":"1","ra":50}],"atl":[1,2],"dtl":[]}})");
    const EventRankingResultData result(record);
    const Ptr<RankingDetailData> detail = result.RankingDetailData();
    EXPECT_EQ(result.RankingDetailData(), detail);
    EXPECT_EQ(result.EventName(), "Spring");
    EXPECT_THAT(Select(detail->AddTitleList(), &TitleData::TitleId), testing::ElementsAre(1, 2));
    EXPECT_TRUE(detail->DeleteTitleList().empty());

    // The reward is taken before the record is changed, so the reads below show that it looks
    // through to the record and holds no amount of its own.
    const Ptr<RewardData> reward = detail->RewardList().at(0);
    // These writes reach the detail although the result was built earlier: the place goes from 7
    // to 0, which turns the detail unranked, and the amount from 50 to 70.
    record.ranking_detail_data->rank = 0;
    record.ranking_detail_data->reward_list[0].reward_amount = 70;
    EXPECT_TRUE(detail->IsNotRankIn());
    EXPECT_EQ(reward->Amount(), 70u);
    EXPECT_TRUE(reward->IsPositionFix());
}

TEST_F(RankingDataTest, AnElectionResultTellsHowFarAnIdolMovedAndWhichWay) {
    const std::tuple<i8, ParamChangeType, UI_LABEL_COLOR_TYPE, const char*> cases[] = {
        {3, ParamChangeType::UP, UI_LABEL_COLOR_TYPE::PINK, "3"},
        {5, ParamChangeType::UP, UI_LABEL_COLOR_TYPE::PINK, "5"},
        {0, ParamChangeType::EQUAL, UI_LABEL_COLOR_TYPE::GREEN, "-"},
        {-2, ParamChangeType::DOWN, UI_LABEL_COLOR_TYPE::BLACK, "2"},
    };
    using namespace IElectionRankingDataExt;
    // The sign picks the type and the colour, and the text drops it: -2 gives DOWN, BLACK and "2".
    // No movement shows "-", not "0".
    for (const auto& [change, type, color, text] : cases) {
        const ElectionRankingResultData line(ElectionRankingResultDataP{.rank = 1, .rank_change = change});
        EXPECT_TRUE(line.IsResult());
        EXPECT_EQ(line.RankChange(), change);
        // The change is an i8, which a stream would print as a character, hence the cast to int in
        // the messages.
        EXPECT_EQ(GetParamChangeType(line), type) << int(change);
        EXPECT_EQ(GetRankChangeColorType(line), color) << int(change);
        EXPECT_EQ(GetRankChangeText(line), text) << int(change);
    }
    // A line of a running election carries no change, so it reads as EQUAL.
    const ElectionRankingData running(ElectionRankingDataP{.rank = 1});
    EXPECT_FALSE(running.IsResult());
    EXPECT_EQ(GetParamChangeType(running), ParamChangeType::EQUAL);
}

// The idol's row is looked up when the record is set: an unknown idol has none, and the rest still answers;
// a record set again finds the row of its new idol.
TEST_F(RankingDataTest, AnElectionLineFindsItsIdolWhenSet) {
    CharaTable::LoadFromCsv("1,1,1,Ann\n2,1,1,Bea\n");
    // The votes exceed the largest 32-bit value, 4,294,967,295, so a narrower field would fail
    // here.
    ElectionRankingData line(ElectionRankingDataP{7, 99, 5'000'000'000});
    EXPECT_FALSE(line.CharaMst());
    EXPECT_EQ(line.Rank(), 7u);
    EXPECT_EQ(line.Votes(), 5'000'000'000u);
    EXPECT_EQ(line.CharaId(), 99u);
    line.Set(ElectionRankingData(ElectionRankingDataP{3, 2, 1}));
    ASSERT_TRUE(line.CharaMst());
    EXPECT_EQ(line.CharaMst()->CharaId(), 2u);
    // A pointer cast gives null on a wrong type, so the assertion stops the test before the record
    // is read.
    const auto* json = dynamic_cast<const JsonRecord<ElectionRankingDataP>*>(&line.Json());
    ASSERT_TRUE(json);
    EXPECT_EQ(json->Data().rank, 3u);

    const ElectionRankingResultData result(ElectionRankingResultDataP{1, -2, 99, 4});
    EXPECT_FALSE(result.CharaMst());
    EXPECT_EQ(IElectionRankingDataExt::GetRankChangeText(result), "2");

    // Both calls pass the same status and an empty list; the election row alone decides whether
    // the answer is invalid.
    EXPECT_TRUE(ElectionRankingGetInfoData({}, EVENT_STATUS::RUNNING, nullptr, {}).m_isInvalid);
    EXPECT_FALSE(
        ElectionRankingGetInfoData({}, EVENT_STATUS::RUNNING, New<RankingElectionMst>(), {}).m_isInvalid);
}

// Points come as whole decimal text past 32 bits; a copy of a line shares its player's summary.
TEST_F(RankingDataTest, AProducerLineReadsItsPointsWholeAndItsCopiesShareTheSummary) {
    const auto record =
        JsonManager::FromJson<ProducerRankingDataP>(R"({"r":2,"u":{"p":{"n":"Kit"}},"p":"5000000000"})");
    const ProducerRankingData line(record);
    EXPECT_EQ(line.Rank(), 2u);
    EXPECT_EQ(line.Point(), 5'000'000'000u);
    EXPECT_EQ(line.UserSummaryData()->Name(), "Kit");

    const ProducerRankingDataP copy = record;
    EXPECT_TRUE(copy.user_summary_data.IsSharedWith(record.user_summary_data));
    // The copy is const, yet its summary can be written, because constness stops at the shared
    // pointer.
    copy.user_summary_data->player_summary_data.name = "Lea";
    EXPECT_EQ(record.user_summary_data->player_summary_data.name, "Lea");
}

// An event ranking's lines, each made anew on every walk, in the order that the server sent them.
TEST_F(RankingDataTest, EventRankingLinesWrapEachRecordInOrder) {
    // The first line's points are 2^32 + 1, which would read as 1 if cut to 32 bits.
    const List<RankingDataP> records = {
        JsonManager::FromJson<RankingDataP>(R"({"r":1,"u":{"p":{"n":"Ann"}},"p":"4294967297"})"),
        JsonManager::FromJson<RankingDataP>(R"({"r":0,"u":{"p":{"n":"Bo"}},"p":"3"})")};
    const PtrList<RankingData> lines = ToList(RankingDataExt::ToWithMst(records));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->Point(), 4'294'967'297u);
    EXPECT_EQ(lines[0]->UserSummaryData()->Name(), "Ann");
    EXPECT_EQ(IRankingDataExt::GetRankText(*lines[1]), "-");
    // The first lines are still held here, so a new line cannot reuse their address and the
    // comparison is sound.
    EXPECT_NE(ToList(RankingDataExt::ToWithMst(records))[0].Get(), lines[0].Get())
        << "new lines on every walk";
}

} // namespace
} // namespace kelm
