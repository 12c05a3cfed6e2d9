/*
 * Checks battles against another producer's unit: who is offered as an opponent, what is shown of
 * her, and the friend points that a finished battle pays. A battle has to be started before it can
 * be ended, and one start allows one end. The helpers are static and take a client, because the
 * tests sign up producers of their own. Expected rewards and limits are read from the constants
 * table, so the tests follow the master data.
 */
#include "master/player/const.h"
#include "protocol/messages/free_live.h"
#include "protocol/messages/friend.h"
#include "server/test_client.h"
#include "userdata/cards/card_data.h"

namespace kelm::server {
namespace {

using enum RESULT_CODE;

class FreeBattleTest : public ServerTest {
protected:
    static List<FreeLiveBattleUserDataP> Opponents(TestClient& client) {
        return client.Do(RecvFreeLiveBattleGetUser{}).Got<RecvFreeLiveBattleGetUserInfoR>().battle_user_list;
    }

    static u16 Points(TestClient& client) {
        return client.Do(RecvFreeLiveBattleGetPoint{})
            .Got<RecvFreeLiveBattleGetPointInfoR>()
            .free_live_battle_point;
    }

    // Takes the caller's first music and first stage, and passes the opponent's id on unchecked,
    // so a test can name somebody who does not exist.
    static RecvFreeLiveBattleStart StartAgainst(TestClient& client, u64 opponentId) {
        const LoadDataP state = client.State();
        return {state.music_list.at(0).music_id, state.stage_list.at(0).stage_id, opponentId};
    }
};

TEST_F(FreeBattleTest, OpponentsAreOtherAccountsAndTheSampleProducersWithTheirUnits) {
    TestClient mio = Producer("mio");
    TestClient sana = Producer("sana");
    const u64 sanaId = sana.State().player_data.user_id;
    // Sent before the list is fetched, so that the flag checked below is that of an open request
    // and not of two strangers.
    sana.Do(RecvFriendRequest{mio.State().player_data.user_id});

    const List<FreeLiveBattleUserDataP> opponents = Opponents(mio);
    const auto ids = Select(
        opponents, [](const auto& user) { return user.user_summary_data->player_summary_data.user_id; });
    // ElementsAre compares the order too, and the code below relies on it: sana is entry 0 and the
    // samples follow.
    EXPECT_THAT(ids, testing::ElementsAre(sanaId, 1u, 2u, 3u, 4u, 5u)) << "not the caller herself";

    const LoadDataP sanaState = sana.State();
    const FreeLiveBattleUserDataP& stored = opponents[0];
    EXPECT_EQ(stored.friend_flag, 0) << "a request is not yet a friendship";
    EXPECT_EQ(stored.friend_point, GetValue(CONST_ID::FREE_LIVE_BATTLE_FRIEND_POINT));
    // A 0 in the deck's id list is an empty slot. The opponent's card list holds real cards, so
    // the zeros are filtered out before the two are compared.
    const List<u64> unit = Select(stored.deck_data->main_card_list, &CardDataP::card_uniqid);
    EXPECT_THAT(unit, testing::ElementsAreArray(FindAll(sanaState.main_deck_data.card_uniqid_list,
                                                        [](u64 id) { return id != 0; })));
    EXPECT_EQ(stored.user_summary_data->card_data.card_uniqid, unit.at(0))
        << "the centre stands for the unit";
    EXPECT_EQ(stored.deck_data->under_card_list.size(),
              sanaState.main_deck_data.under_card_uniqid_list.size());

    // The unit travels as its owner holds it: a live grows each card from its record.
    const List<CardDataP> owned = Select(stored.deck_data->main_card_list, [&](const CardDataP& card) {
        return *FindBy(sanaState.card_list, &CardDataP::card_uniqid, card.card_uniqid);
    });
    // These are the raw parameters of the record. Were they sent already grown, growing them again
    // for the live would count the growth twice.
    for (const auto field : {&CardDataP::vocal, &CardDataP::dance, &CardDataP::style})
        EXPECT_EQ(Select(stored.deck_data->main_card_list, field), Select(owned, field));

    for (const FreeLiveBattleUserDataP& sample : opponents | std::views::drop(1)) {
        EXPECT_EQ(sample.deck_data->main_card_list.size(), 5u);
        // Her power is that of the five cards she plays, grown from their records.
        u32 power = 0;
        // The record's own fields are not the final power; CardData works that out from the
        // record.
        for (const CardDataP& card : sample.deck_data->main_card_list) power += CardData(card).TotalParam();
        EXPECT_EQ(sample.user_summary_data->player_summary_data.total_param, power)
            << sample.user_summary_data->player_summary_data.name;
        const CardDataP& leader = sample.deck_data->main_card_list[0];
        // Unlike the deck's cards, the summary carries the grown value, so it is compared with
        // CardData and not with the record's field.
        EXPECT_EQ(sample.user_summary_data->card_data.vocal, CardData(leader).Vocal())
            << "the summary shows the leader as others see her";
    }
}

TEST_F(FreeBattleTest, AFinishedBattlePaysFriendPointsForAFewBattlesADay) {
    TestClient mio = Producer("mio");
    const u32 reward = static_cast<u32>(GetValue(CONST_ID::FREE_LIVE_BATTLE_FRIEND_POINT));
    const u16 max = static_cast<u16>(GetValue(CONST_ID::MAX_FREE_LIVE_BATTLE_POINT));
    ASSERT_EQ(Points(mio), max);
    EXPECT_EQ(mio.Try(RecvFreeLiveBattleEnd{}), ERROR_NOT_EXISTS) << "no battle was started";
    EXPECT_EQ(mio.Try(StartAgainst(mio, 9999)), ERROR_PLAYER_NOT_FOUND);
    // Her own id is refused with the same code as an id nobody has.
    EXPECT_EQ(mio.Try(StartAgainst(mio, mio.State().player_data.user_id)), ERROR_PLAYER_NOT_FOUND);

    const u32 before = mio.Balance(CURRENCY_TYPE::FRIEND);
    // Goes one battle past the limit. With a limit of 3, battles 1 to 3 would pay and leave 2, 1
    // and 0 points; battle 4 could still be played, but would pay 0 and leave 0.
    for (u16 battle = 1; battle <= max + 1; ++battle) {
        mio.Do(StartAgainst(mio, 3));
        mio.Do(RecvFreeLiveBattleEnd{});
        EXPECT_EQ(mio.Got<RecvFreeLiveBattleEndInfoR>().friend_point, battle <= max ? reward : 0);
        EXPECT_EQ(Points(mio), battle <= max ? max - battle : 0);
    }
    EXPECT_EQ(mio.Balance(CURRENCY_TYPE::FRIEND), before + max * reward);
    EXPECT_EQ(Opponents(mio).at(0).friend_point, 0u) << "nothing more to win today";
    EXPECT_EQ(mio.Try(RecvFreeLiveBattleEnd{}), ERROR_NOT_EXISTS) << "an end counts once";

    now += 24 * 3600;
    EXPECT_EQ(Points(mio), max) << "a new day";
}

} // namespace
} // namespace kelm::server
