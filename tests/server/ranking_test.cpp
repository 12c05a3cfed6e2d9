/*
 * Checks the election's votes, the weekly producer ranking, the timing of event rounds and the
 * answers for events without a ranking. The fixture's tests go through a signed-up client and move
 * `now` to finish weeks; the round test needs no server, as it hands a term and a time straight to
 * RoundOf.
 */
#include "core/sequence.h"
#include "protocol/messages/debug.h"
#include "protocol/messages/event.h"
#include "protocol/messages/load.h"
#include "protocol/messages/present.h"
#include "protocol/messages/ranking.h"
#include "server/events.h"
#include "server/test_client.h"

namespace kelm::server {
namespace {

using enum RESULT_CODE;

class ElectionTest : public ServerTest {
protected:
    ElectionTest() {
        game.AllowsCheats = true;
        client.SignUp();
    }

    // Reads election 3, the one the tests vote in. A character without a line in the ranking
    // counts as 0 votes.
    u64 VotesOf(u32 charaId) {
        for (const ElectionRankingDataP& line :
             client.Do(RecvRankingElectionGetList{3}).Got<RecvRankingElectionGetListInfoR>().ranking_list)
            if (line.chara_id == charaId) return line.votes;
        return 0;
    }

    TestClient client = Device("tester");
};

TEST_F(ElectionTest, AVoteSpendsABallotEachAndIsCountedOnce) {
    EXPECT_EQ(client.Do(RecvElectionGet{}).Got<RecvElectionGetInfoR>().event_status, EVENT_STATUS::RUNNING);
    // Votes may stand before the test, so later counts are compared with this one.
    const u64 before = VotesOf(2);
    EXPECT_EQ(client.Try(RecvRankingElectionVote{3, 2, 1}), ERROR_SHORTAGE_ITEM) << "no ballots yet";
    client.Do(RecvCheatCommand{"ADD_ITEM", {"902", "150"}});
    // Both ends of the range give the same error: 0 and 100 votes are refused, while 99 are taken
    // below.
    EXPECT_EQ(client.Try(RecvRankingElectionVote{3, 2, 0}), ERROR_ELECTION_VOTES_MAX);
    EXPECT_EQ(client.Try(RecvRankingElectionVote{3, 2, 100}), ERROR_ELECTION_VOTES_MAX);
    EXPECT_EQ(client.Try(RecvRankingElectionVote{3, 999, 1}), ERROR_NOT_EXISTS);
    EXPECT_EQ(client.Try(RecvRankingElectionVote{4, 2, 1}), ERROR_NOT_EXISTS) << "no such election";

    client.Do(RecvRankingElectionVote{3, 2, 99});
    EXPECT_EQ(VotesOf(2), before + 99);
    // 150 ballots less 99 leave 51, so 52 are one too many; the refused vote leaves the count as
    // it was.
    EXPECT_EQ(client.Try(RecvRankingElectionVote{3, 2, 52}), ERROR_SHORTAGE_ITEM) << "51 ballots are left";
    EXPECT_EQ(VotesOf(2), before + 99);
}

// A week's place is paid once, at the first visit after the week, and its title goes with a later place.
TEST_F(ElectionTest, TheProducerRankingPaysEachFinishedWeekOnce) {
    // Loading the home screen is what settles finished weeks, so calling this changes state and
    // the order of calls matters.
    const auto settle = [&] {
        return client.Do(RecvLoadHome{}).Got<RecvLoadHomeInfoR>().load_home_data->ranking_result_list;
    };
    const auto presents = [&] {
        return client.Do(RecvPresentGetList{}).Got<RecvPresentGetListInfoR>().present_list;
    };
    EXPECT_TRUE(settle().empty()) << "nothing for the week she came in";
    const size_t presentsBefore = presents().size();
    client.Do(RecvCheatCommand{"UPDATE_TOTAL_FAN", {"99999999"}});
    now += 7 * 24 * 60 * 60;
    const List<RankingResultDataP> results = settle();
    ASSERT_EQ(results.size(), 1u);
    const RankingDetailDataP& first = *results[0].ranking_detail_data;
    EXPECT_EQ(first.rank, 1u);
    EXPECT_EQ(first.point, 99999999u);
    // First place lies within both reward tiers, so both are paid, as two presents.
    EXPECT_EQ(first.reward_list.size(), 2u) << "the top three and the top ten";
    EXPECT_THAT(first.add_title_list, testing::ElementsAre(6u));
    EXPECT_TRUE(Contains(client.State().title_list, 6u));
    EXPECT_EQ(presents().size(), presentsBefore + 2);
    EXPECT_TRUE(settle().empty()) << "paid once";

    client.Do(RecvCheatCommand{"UPDATE_TOTAL_FAN", {"0"}});
    now += 14 * 24 * 60 * 60;
    const List<RankingResultDataP> later = settle();
    ASSERT_EQ(later.size(), 1u) << "two weeks away are paid as one";
    // Without fans she has no place, given as rank 0: no rewards follow and the title won earlier
    // is taken back.
    EXPECT_EQ(later[0].ranking_detail_data->rank, 0u);
    EXPECT_TRUE(later[0].ranking_detail_data->reward_list.empty());
    EXPECT_THAT(later[0].ranking_detail_data->delete_title_list, testing::ElementsAre(6u));
    EXPECT_EQ(presents().size(), presentsBefore + 2);
}

TEST(EventRoundTest, ARoundRunsIsCountedAndShowsItsResultBeforeTheNext) {
    constexpr u32 DAY = 24 * 60 * 60, BEGIN = 1780153200;
    const auto term = New<EventTermMst>();
    term->m_eventId = 1;
    term->m_firstBegin = BEGIN;
    term->m_runDays = 10;
    term->m_cycleDays = 14;
    // With 10 days of running in a cycle of 14, day 10 is spent counting, days 11 to 13 show the
    // result and day 14 begins the next round. Each limit belongs to the later phase: one second
    // before day 10 the round still runs.
    const std::tuple<u32, EVENT_STATUS, u32> cases[] = {
        {BEGIN - 1, EVENT_STATUS::NONE, 0},
        {BEGIN, EVENT_STATUS::RUNNING, BEGIN},
        {BEGIN + 10 * DAY - 1, EVENT_STATUS::RUNNING, BEGIN},
        {BEGIN + 10 * DAY, EVENT_STATUS::CALC, BEGIN},
        {BEGIN + 11 * DAY, EVENT_STATUS::RESULT, BEGIN},
        {BEGIN + 14 * DAY, EVENT_STATUS::RUNNING, BEGIN + 14 * DAY},
    };
    for (const auto& [now, status, begin] : cases) {
        const EventRound round = RoundOf(term, now);
        // The offset printed on failure is unsigned, so the case one second before the begin shows
        // as 4294967295.
        EXPECT_EQ(round.status, status) << now - BEGIN;
        EXPECT_EQ(round.begin, begin) << now - BEGIN;
    }
}

// A held event without a ranking, the co-op festival 2, ranks nobody: its ranking is empty, not refused. An
// event that does not exist is.
TEST_F(ElectionTest, AnEventWithoutARankingAnswersAnEmptyRanking) {
    EXPECT_TRUE(
        client.Do(RecvEventRankingGetSelfNear{2}).Got<RecvEventRankingGetSelfNearR>().ranking_list.empty());
    EXPECT_TRUE(
        client.Do(RecvEventRankingGetRange{2, 1}).Got<RecvEventRankingGetRangeR>().ranking_list.empty());
    // The result code tells the two apart: event 2 exists and is answered with an empty list, 99
    // does not exist.
    EXPECT_EQ(client.Try(RecvEventRankingGetRange{99, 1}), ERROR_NOT_EXISTS);
}

} // namespace
} // namespace kelm::server
