#include "master/events/ranking.h"
#include "protocol/messages/free_live.h"
#include "protocol/messages/friend.h"
#include "protocol/messages/player.h"
#include "protocol/messages/ranking.h"
#include "server/player.h"
#include "server/test_client.h"
#include "support/distinct_fields.h"

namespace kelm::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SummaryTest = ServerTest;

/// How a producer was shown to another, and in which list.
struct Shown {
    string list;
    PlayerSummaryDataP summary;
    u32 lastPlayTime = 0;
};

TEST_F(SummaryTest, EveryListShowsAProducerWithEachFieldOfHerRecordAndHerLastPlay) {
    TestClient mio = Producer("mio");
    TestClient sana = Producer("sana");
    const PlayerDataP signedUp = sana.State().player_data;
    const u32 lastPlay = now;
    now += 3 * 3600;

    // A value of its own in each field of her record, but for those that make her who she is, the card she
    // lends and the power of her unit, which her cards give, so that a field dropped or taken from the wrong
    // place on the way shows.
    PlayerDataP player = test::Distinct<PlayerDataP>();
    player.user_id = signedUp.user_id;
    player.player_id = signedUp.player_id;
    player.support_card_uniqid = signedUp.support_card_uniqid;
    AccountStore store(folder / "data/accounts.sqlite");
    Account account = store.Load(player.user_id).value();
    // A new account's unit is ten level 1 cards, each the initial table's values twice, as the level's base
    // and as the card's own addition: three of 6310, five of 6250 and two of 6190.
    player.total_param = 62560;
    account.state.player_data = player;
    store.Save(account);

    List<Shown> shown;
    const auto add = [&](const string& list, const PlayerSummaryDataP& summary, u32 lastPlayTime) {
        if (summary.user_id == player.user_id) shown.push_back({list, summary, lastPlayTime});
    };
    for (const FriendDataP& line :
         mio.Do(RecvFriendSearchId{player.player_id}).Got<RecvFriendListR>().friend_list)
        add("friends", line.user_summary_data.player_summary_data, line.user_summary_data.last_play_time);
    for (const SupportUserDataP& line :
         mio.Do(RecvPlayerGetSupportList{}).Got<RecvPlayerGetSupportListInfoR>().support_user_list)
        add("supporters", *line.player_summary_data, line.last_play_time);
    for (const ProducerRankingDataP& line :
         mio.Do(RecvRankingProducerGetList{RankingGroupTable::First()->ProducerRankingId()})
             .Got<RecvRankingProducerGetListInfoR>()
             .ranking_list)
        add("ranking", line.user_summary_data->player_summary_data, line.user_summary_data->last_play_time);
    for (const FreeLiveBattleUserDataP& line :
         mio.Do(RecvFreeLiveBattleGetUser{}).Got<RecvFreeLiveBattleGetUserInfoR>().battle_user_list)
        add("opponents", line.user_summary_data->player_summary_data, line.user_summary_data->last_play_time);

    ASSERT_THAT(Select(shown, &Shown::list), ElementsAre("friends", "supporters", "ranking", "opponents"));
    for (const Shown& each : shown) {
        EXPECT_THAT(test::FieldsNotCopied(player, each.summary), IsEmpty()) << each.list;
        EXPECT_EQ(each.lastPlayTime, lastPlay) << each.list;
    }
}

} // namespace
} // namespace kelm::server
