/*
 * Fills a new producer's present box by cheat command, receives from it and checks the pushes, the
 * balances, what stays in the box and the history. The box and the amounts are requested again for
 * each check, so they show what the server keeps and not what a reply claimed. Ids come from the
 * box itself, newest first, and moving `now` makes presents run out or sets receipts apart.
 */
#include "protocol/messages/debug.h"
#include "protocol/messages/item.h"
#include "protocol/messages/player.h"
#include "protocol/messages/present.h"
#include "server/test_client.h"

namespace kelm::server {
namespace {

using enum RESULT_CODE;
using testing::ElementsAre;
using testing::IsEmpty;

class PresentTest : public ServerTest {
protected:
    PresentTest() {
        game.AllowsCheats = true;
        client.SignUp();
    }

    /// Puts presents of one reward in the box.
    void Send(REWARD_TYPE type, u64 id, u32 amount, u32 count = 1) {
        // The amount is per present and the count is the number of presents: a currency amount of
        // 500 with a count of 2 makes two presents worth 1000 together.
        client.Do(RecvCheatCommand{"ADD_PRESENT",
                                   {std::to_string(static_cast<i32>(type)), std::to_string(id),
                                    std::to_string(amount), std::to_string(count)}});
    }

    List<PresentDataP> Box() {
        return client.Do(RecvPresentGetList{}).Got<RecvPresentGetListInfoR>().present_list;
    }
    List<u64> BoxIds() {
        List<u64> ids;
        for (const PresentDataP& present : Box()) ids.push_back(present.present_uniqid);
        return ids;
    }
    RecvPresentReceiveInfoR Receive(List<u64> ids) {
        return client.Do(RecvPresentReceive{std::move(ids)}).Got<RecvPresentReceiveInfoR>();
    }
    // Counts a missing stack as 0. The state is held in a local because the pointer found points
    // into its list.
    u32 ItemAmount(u32 itemId) {
        const LoadDataP state = client.State();
        const ItemDataP* stack = FindBy(state.item_list, &ItemDataP::item_id, itemId);
        return stack ? stack->amount : 0;
    }

    TestClient client = Device("tester");
};

TEST_F(PresentTest, ReceivingCreditsByPushesAheadOfTheReplyAndAResendPaysOnce) {
    const u32 coins = client.Balance(CURRENCY_TYPE::FREE);
    Send(REWARD_TYPE::CURRENCY, 1, 500, 2);
    Send(REWARD_TYPE::ITEM, 101, 3);
    const List<u64> ids = BoxIds();
    ASSERT_EQ(ids.size(), 3u);

    // Kept as a composed request so that it can be posted unchanged a second time.
    const HttpRequest receive =
        client.Compose(RecvPresentReceive::Id, JsonManager::ToJson(RecvPresentReceive{ids}));
    ASSERT_EQ(client.Post(receive), SUCCESS);
    const auto itemIds = [&] {
        List<i32> found;
        for (const WireFormat::Item& item : client.Items) found.push_back(item.Id);
        return found;
    }();
    // A push that is missing yields the list's size, which is not below the reply's index, so the
    // order checks fail for it too.
    const auto at = [&](i32 id) { return std::ranges::find(itemIds, id) - itemIds.begin(); };
    EXPECT_LT(at(RecvCurrencyUpdateAmountR::Id), at(RecvPresentReceiveInfoR::Id));
    EXPECT_LT(at(RecvItemInsertR::Id), at(RecvPresentReceiveInfoR::Id));
    const auto reply = client.Got<RecvPresentReceiveInfoR>();
    EXPECT_EQ(reply.receive_present_uniqid_list, ids);
    EXPECT_EQ(reply.unable_receive_flag, 0);

    ASSERT_EQ(client.Post(receive), SUCCESS) << "the same request again";
    // Two presents of 500, paid once; the resend is answered with success but adds nothing.
    EXPECT_EQ(client.Balance(CURRENCY_TYPE::FREE), coins + 1000);
    EXPECT_EQ(ItemAmount(101), 3u);
    EXPECT_THAT(Box(), IsEmpty());

    const auto history = client.Do(RecvPresentGetHistory{}).Got<RecvPresentGetHistoryInfoR>().present_list;
    ASSERT_EQ(history.size(), 3u);
    for (const PresentDataP& present : history) {
        EXPECT_EQ(present.receive_flag, 1);
        EXPECT_EQ(present.receive_time, now);
    }
    // Spent ids in a new request are passed over, not refused: the reply succeeds with an empty
    // list.
    EXPECT_THAT(Receive(ids).receive_present_uniqid_list, IsEmpty()) << "a new request for spent presents";
    EXPECT_EQ(client.Balance(CURRENCY_TYPE::FREE), coins + 1000);
}

TEST_F(PresentTest, WhatIsNotDueStaysWhereItIs) {
    // A stack that one more present would overflow, next to a present that fits.
    client.Do(RecvCheatCommand{"ADD_ITEM", {"102", "99999"}});
    // Read back instead of assumed, so the check holds whatever size the stack ended up with.
    const u32 full = ItemAmount(102);
    Send(REWARD_TYPE::ITEM, 102, 1);
    Send(REWARD_TYPE::ITEM, 101, 1);
    const List<u64> ids = BoxIds(); // newest first
    // The box lists the newest first, so ids[0] is item 101, which fits, and ids[1] is item 102,
    // which does not. The third id belongs to no present and does not spoil the request.
    const auto partial = Receive({ids[0], ids[1], 987654321});
    EXPECT_THAT(partial.receive_present_uniqid_list, ElementsAre(ids[0]));
    EXPECT_EQ(partial.unable_receive_flag, 1);
    EXPECT_EQ(ItemAmount(102), full);
    EXPECT_THAT(BoxIds(), ElementsAre(ids[1]));

    // Thirty days later the present has gone unclaimed.
    now += 30 * 24 * 60 * 60;
    // Exactly thirty days are enough: the present is gone from the box and can't be claimed by its
    // id either.
    EXPECT_THAT(Box(), IsEmpty());
    EXPECT_THAT(Receive({ids[1]}).receive_present_uniqid_list, IsEmpty());
    EXPECT_EQ(ItemAmount(102), full);
}

TEST_F(PresentTest, ACostumeAlreadyOwnedIsTakenAndNamed) {
    const LoadDataP state = client.State();
    ASSERT_FALSE(state.costume_list.empty());
    const CostumeDataP owned = state.costume_list[0];
    // This command takes the costume before the character, the reverse of ADD_COSTUME.
    client.Do(RecvCheatCommand{"ADD_PRESENT_COSTUME",
                               {std::to_string(owned.costume_id), std::to_string(owned.chara_id)}});
    const auto reply = Receive(BoxIds());
    ASSERT_EQ(reply.receive_present_uniqid_list.size(), 1u);
    ASSERT_EQ(reply.already_get_costume_list.size(), 1u);
    EXPECT_EQ(reply.already_get_costume_list[0].costume_id, owned.costume_id);
    EXPECT_EQ(reply.already_get_costume_list[0].chara_id, owned.chara_id);
    // The present is used up, but the costume is not added a second time.
    EXPECT_EQ(client.State().costume_list.size(), state.costume_list.size());
}

TEST_F(PresentTest, TheHistoryKeepsTheLatestReceipts) {
    Send(REWARD_TYPE::CURRENCY, 1, 1, 60);
    const List<u64> first = BoxIds();
    Receive({first.begin(), first.begin() + 20});
    now += 60;
    Receive({first.begin() + 20, first.end()});
    const auto history = client.Do(RecvPresentGetHistory{}).Got<RecvPresentGetHistoryInfoR>().present_list;
    // Of the 60 receipts the 50 latest stay: the 40 received now and 10 of the 20 received a
    // minute earlier, which is why the last line is 60 seconds older.
    ASSERT_EQ(history.size(), 50u);
    EXPECT_EQ(history.front().receive_time, now);
    EXPECT_EQ(history.back().receive_time, now - 60);
}

} // namespace
} // namespace kelm::server
