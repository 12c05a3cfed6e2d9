/*
 * Plays both sides of a friendship with a client for each producer, and reads the result from
 * both, since one side's message changes what the other sees. Requests are made, accepted,
 * cancelled, rejected and deleted, and are measured against the limit for the player's level. The
 * sample producers have no client here, so their answer comes with the clock, which the tests
 * advance through `now`. The last test follows the same relation into the support list, where the
 * flag and the power shown must keep up with the owner.
 */
#include "master/player/player_level.h"
#include "protocol/messages/deck.h"
#include "protocol/messages/friend.h"
#include "protocol/messages/load.h"
#include "protocol/messages/mission.h"
#include "protocol/messages/player.h"
#include "server/test_client.h"
#include "userdata/cards/card_list.h"

namespace kelm::server {
namespace {

using enum RESULT_CODE;
using enum FRIEND_STATUS;

class FriendTest : public ServerTest {
protected:
    // Asks the server for the state at each call, so tests that use the id more than once keep it
    // in a variable.
    static u64 UserId(TestClient& client) { return client.State().player_data.user_id; }

    /// Each relation as the user id of the other producer and its status.
    static List<std::pair<u64, FRIEND_STATUS>> Relations(TestClient& client) {
        List<std::pair<u64, FRIEND_STATUS>> relations;
        for (const FriendDataP& data : client.Do(RecvFriendGetList{}).Got<RecvFriendListR>().friend_list)
            relations.push_back({data.user_summary_data.player_summary_data.user_id, data.status});
        return relations;
    }

    /// The progress of "Make a friend.", mission 403 of the sample tables.
    static u32 FriendMission(TestClient& client) {
        for (const auto& mission :
             client.Do(RecvMissionGetList{}).Got<RecvMissionGetListInfoR>().mission_list)
            if (mission->mission_id == 403) return mission->progress;
        // Throwing makes a missing mission fail the test. A 0 returned here would look like a
        // mission without progress, which is what one check expects.
        throw std::out_of_range("no mission 403");
    }
};

TEST_F(FriendTest, BothSidesSeeARequestItsAnswerAndADelete) {
    TestClient mio = Producer("mio");
    TestClient sana = Producer("sana");
    const u64 mioId = UserId(mio), sanaId = UserId(sana);

    const string sanaGameId = sana.State().player_data.player_id;
    const List<FriendDataP> found = mio.Do(RecvFriendSearchId{sanaGameId}).Got<RecvFriendListR>().friend_list;
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].user_summary_data.player_summary_data.name, "sana");
    EXPECT_EQ(found[0].user_summary_data.last_play_time, now) << "when she was last seen";
    EXPECT_EQ(found[0].status, NONE);
    // A search for one's own id succeeds with an empty list and is not an error.
    EXPECT_TRUE(mio.Do(RecvFriendSearchId{mio.State().player_data.player_id})
                    .Got<RecvFriendListR>()
                    .friend_list.empty());

    // A request that is sent again, or arrives twice, is applied once.
    const HttpRequest request =
        mio.Compose(RecvFriendRequest::Id, JsonManager::ToJson(RecvFriendRequest{sanaId}));
    // Both posts send the one composed request, and both are answered with SUCCESS. A request made
    // anew by Try, further down, is refused instead.
    ASSERT_EQ(mio.Post(request), SUCCESS);
    ASSERT_EQ(mio.Post(request), SUCCESS);
    EXPECT_THAT(Relations(mio), testing::ElementsAre(std::pair(sanaId, REQUEST)));
    EXPECT_THAT(Relations(sana), testing::ElementsAre(std::pair(mioId, PENDING)));
    EXPECT_EQ(mio.Try(RecvFriendRequest{sanaId}), ERROR_FRIEND_ALREADY_REQUEST);
    // The code tells the two sides apart: the one who asked has already requested, while the one
    // who was asked has a request waiting for her.
    EXPECT_EQ(sana.Try(RecvFriendRequest{mioId}), ERROR_FRIEND_ALREADY_PENDING);
    EXPECT_EQ(mio.Try(RecvFriendAccept{sanaId}), ERROR_FRIEND_ALREADY_DELETE) << "only the one asked accepts";

    // The request alone does not count towards the mission; accepting it moves the progress of
    // both from 0 to 1.
    EXPECT_EQ(FriendMission(mio), 0u);
    sana.Do(RecvFriendAccept{mioId});
    EXPECT_THAT(Relations(mio), testing::ElementsAre(std::pair(sanaId, FRIEND)));
    EXPECT_THAT(Relations(sana), testing::ElementsAre(std::pair(mioId, FRIEND)));
    EXPECT_EQ(mio.Try(RecvFriendRequest{sanaId}), ERROR_FRIEND_ALREADY_FRIEND);
    EXPECT_EQ(FriendMission(sana), 1u) << "she has made a friend";
    EXPECT_EQ(FriendMission(mio), 1u) << "and so has the one who asked";

    // One delete ends the friendship for both, so the other side has nothing left to delete and
    // gets the refusal below.
    mio.Do(RecvFriendDelete{sanaId});
    EXPECT_TRUE(Relations(mio).empty());
    EXPECT_TRUE(Relations(sana).empty());
    EXPECT_EQ(sana.Try(RecvFriendDelete{mioId}), ERROR_FRIEND_ALREADY_DELETE);
}

TEST_F(FriendTest, ACancelledOrRejectedRequestLeavesNoTrace) {
    TestClient mio = Producer("mio");
    TestClient sana = Producer("sana");
    const u64 mioId = UserId(mio), sanaId = UserId(sana);
    // The two ways a request can end without a friendship: the asker takes it back, or the one
    // asked turns it down.
    const std::function<void()> ends[] = {
        [&] { mio.Do(RecvFriendRequestCancel{sanaId}); },
        [&] { sana.Do(RecvFriendReject{mioId}); },
    };
    for (const auto& end : ends) {
        // The second pass asks the same producer again. Anything left over from the first would
        // have this refused as already requested.
        mio.Do(RecvFriendRequest{sanaId});
        end();
        EXPECT_TRUE(Relations(mio).empty());
        EXPECT_TRUE(Relations(sana).empty());
    }
    EXPECT_EQ(mio.Try(RecvFriendRequest{9999}), ERROR_PLAYER_NOT_FOUND);
}

TEST_F(FriendTest, NobodyGoesPastTheLimitOfTheirLevel) {
    TestClient mio = Producer("mio");
    const u64 mioId = UserId(mio);
    // Read from the table for level 1, the level at which the producers of this test stay.
    const u32 limit = PlayerLevelTable::GetMaxFriend(1);
    for (u32 i = 0; i < limit; ++i) {
        // The client lasts for one turn of the loop, but the friendship stays on the server, as
        // the final count shows. Accepting within the same turn makes the number of friends grow
        // by one each time.
        TestClient other = Producer(fmt::format("p{}", i));
        mio.Do(RecvFriendRequest{UserId(other)});
        other.Do(RecvFriendAccept{mioId});
    }
    TestClient late = Producer("late");
    // The same full list stops a request from either direction: the code names oneself when mio
    // asks, and the other when she is asked.
    EXPECT_EQ(mio.Try(RecvFriendRequest{UserId(late)}), ERROR_FRIEND_MAX_SELF);
    EXPECT_EQ(late.Try(RecvFriendRequest{mioId}), ERROR_FRIEND_MAX_OTHERS);
    EXPECT_EQ(Relations(mio).size(), limit);
}

TEST_F(FriendTest, TheSampleProducersCanBeAskedAndFound) {
    TestClient mio = Producer("mio");
    // Nobody but mio signs up in this test, so whoever is recommended to her is a sample producer.
    const List<FriendDataP> found =
        mio.Do(RecvFriendSearchTerms{FRIEND_SEARCH_TYPE::RECOMMEND}).Got<RecvFriendListR>().friend_list;
    // back() on an empty list is undefined, so the test has to stop here if nobody is offered.
    ASSERT_FALSE(found.empty());
    const u64 sample = found.back().user_summary_data.player_summary_data.user_id;
    mio.Do(RecvFriendRequest{sample});
    EXPECT_THAT(Relations(mio), testing::ElementsAre(std::pair(sample, REQUEST)));
    const List<FriendDataP> again =
        mio.Do(RecvFriendSearchTerms{FRIEND_SEARCH_TYPE::RECOMMEND}).Got<RecvFriendListR>().friend_list;
    EXPECT_EQ(again.size(), found.size() - 1) << "a producer already asked is no longer offered";

    now += 60;
    EXPECT_THAT(Relations(mio), testing::ElementsAre(std::pair(sample, REQUEST))) << "she takes her time";
    // The second minute brings the answer: 60 seconds after the request it was still open, at 120
    // it is accepted.
    now += 60;
    // Loading the home screen comes before the relations are read again, because it is what
    // announces the new friend. It does so once: the second load below has an empty list.
    const List<FriendDataP> news =
        mio.Do(RecvLoadHome{}).Got<RecvLoadHomeInfoR>().load_home_data->new_friend_list;
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].user_summary_data.player_summary_data.user_id, sample);
    EXPECT_EQ(news[0].regist_time, now);
    EXPECT_LT(now - news[0].user_summary_data.last_play_time, 24 * 3600u) << "she was here today";
    EXPECT_THAT(Relations(mio), testing::ElementsAre(std::pair(sample, FRIEND)));
    EXPECT_TRUE(mio.Do(RecvLoadHome{}).Got<RecvLoadHomeInfoR>().load_home_data->new_friend_list.empty());
    EXPECT_EQ(mio.Try(RecvFriendDelete{sample}), SUCCESS);
    EXPECT_TRUE(Relations(mio).empty());
}

TEST_F(FriendTest, OthersSeeAProducersFriendshipAndTheUnitSheHasNow) {
    TestClient mio = Producer("mio");
    TestClient sana = Producer("sana");
    const u64 mioId = UserId(mio), sanaId = UserId(sana);
    // Fetches a new support list at each call, so the checks below see the server's view after the
    // step just taken. If sana is not in it, the result is a default record.
    const auto sanaAsSeenByMio = [&] {
        const List<SupportUserDataP> supporters =
            mio.Do(RecvPlayerGetSupportList{}).Got<RecvPlayerGetSupportListInfoR>().support_user_list;
        const auto found = std::ranges::find(supporters, sanaId, [](const SupportUserDataP& user) {
            return user.player_summary_data->user_id;
        });
        return found == supporters.end() ? SupportUserDataP{} : *found;
    };
    // Kept for the whole test: its power, taken while the under cards were still in place, is what
    // the later one is compared with.
    const SupportUserDataP stranger = sanaAsSeenByMio();
    ASSERT_EQ(stranger.player_summary_data->user_id, sanaId);
    EXPECT_EQ(stranger.friend_flag, 0);
    mio.Do(RecvFriendRequest{sanaId});
    EXPECT_EQ(sanaAsSeenByMio().friend_flag, 0) << "a request is not yet a friendship";
    sana.Do(RecvFriendAccept{mioId});
    EXPECT_EQ(sanaAsSeenByMio().friend_flag, 1) << "a course with her card offers no friend request";

    // Her unit without its under cards has less power, and whoever looks at her sees that at once.
    MainDeckDataP deck = sana.State().main_deck_data;
    // Zero marks an empty slot, so the list keeps its length and loses its cards.
    std::ranges::fill(deck.under_card_uniqid_list, 0);
    sana.Do(RecvSetMainDeckData{deck});
    // The expected power is worked out here from sana's own records, with the main cards of the
    // changed deck and no others. The support list and the friend list must both show this number.
    const u32 power = GetTotalParam(
        ToListFromCardUniqIdList(ToWithMst<CardData>(sana.State().card_list), deck.card_uniqid_list));
    EXPECT_LT(power, stranger.player_summary_data->total_param);
    EXPECT_EQ(sanaAsSeenByMio().player_summary_data->total_param, power);
    const List<FriendDataP> friends = mio.Do(RecvFriendGetList{}).Got<RecvFriendListR>().friend_list;
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0].user_summary_data.player_summary_data.total_param, power);
}

} // namespace
} // namespace kelm::server
