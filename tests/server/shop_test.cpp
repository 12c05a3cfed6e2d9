/*
 * Buys goods, a costume and card box space as a new player and checks what is charged, what is
 * received and what is refused. The tests share a fixture whose client has already signed up, so
 * each begins with a new player's balance. Pushed items are read with Got before Balance, State or
 * Owned is called, because those send a load that replaces the last reply.
 */
#include "protocol/messages/card.h"
#include "protocol/messages/costume.h"
#include "protocol/messages/gacha.h"
#include "protocol/messages/item.h"
#include "protocol/messages/player.h"
#include "protocol/messages/shop.h"
#include "server/test_client.h"

namespace kelm::server {
namespace {

using enum RESULT_CODE;

// Of the sample goods (config/server/shop_goods.csv), a sports drink costs 500 coins, a lunch box 30 gems and
// a gacha ticket 250 gems, five at most. A new player has 10,000 coins and 3,000 gems.
constexpr u32 DRINK = 1, LUNCH_BOX = 2, TICKET = 10;

class ShopTest : public ServerTest {
protected:
    // The client member and the server in the base class are complete before this body runs, so
    // signing up here is possible.
    ShopTest() { client.SignUp(); }

    // Counts an item in a freshly loaded state; a player without a stack of it has 0.
    u32 Owned(u32 itemId) {
        const LoadDataP state = client.State();
        const ItemDataP* stack = FindBy(state.item_list, &ItemDataP::item_id, itemId);
        return stack ? stack->amount : 0;
    }

    TestClient client = Device("a");
};

TEST_F(ShopTest, GoodsArePaidInTheirCurrencyAndCountedAgainstTheirLimit) {
    const u32 coins = client.Balance(CURRENCY_TYPE::FREE), drinks = Owned(701);
    client.Do(RecvShopBuyGoods{DRINK, 3});
    EXPECT_EQ(client.Got<RecvCurrencyUpdateAmountR>().amount, coins - 1500);
    EXPECT_EQ(Owned(701), drinks + 3);

    // Composed once and posted twice, so the second post is a resend: 3 tickets at 250 gems cost
    // 750 once.
    const HttpRequest buy =
        client.Compose(RecvShopBuyGoods::Id, JsonManager::ToJson(RecvShopBuyGoods{TICKET, 3}));
    ASSERT_EQ(client.Post(buy), SUCCESS);
    ASSERT_EQ(client.Post(buy), SUCCESS) << "a resend";
    EXPECT_EQ(client.Balance(CURRENCY_TYPE::BILLING), 3000u - 750);
    // Three more would make six, so the whole purchase is refused. The two after it reach exactly
    // five, which shows that neither the resend nor the refusal was counted.
    EXPECT_EQ(client.Try(RecvShopBuyGoods{TICKET, 3}), ERROR_ALREADY_DO) << "five at most";
    client.Do(RecvShopBuyGoods{TICKET, 2});

    const auto lineup = client.Do(RecvShopGetLineup{1}).Got<RecvShopGetLineupInfoR>().shop_goods_list;
    EXPECT_EQ(FindBy(lineup, &ShopGoodsDataP::goods_id, TICKET)->buy_amount, 5u);
    EXPECT_EQ(FindBy(lineup, &ShopGoodsDataP::goods_id, LUNCH_BOX)->consume_type, CONSUME_TYPE::BILLING);

    const string before = JsonManager::ToJson(client.State());
    // 1000 drinks would cost 500,000 coins, and 8,500 are left.
    EXPECT_EQ(client.Try(RecvShopBuyGoods{DRINK, 1000}), ERROR_SHORTAGE_ITEM);
    EXPECT_EQ(client.Try(RecvShopBuyGoods{DRINK, 0}), ERROR_DATA_MISMATCH);
    EXPECT_EQ(client.Try(RecvShopBuyGoods{999, 1}), ERROR_NOT_EXISTS);
    EXPECT_EQ(JsonManager::ToJson(client.State()), before);
}

TEST_F(ShopTest, ACostumeIsBoughtOnceForItsIdol) {
    const auto offers =
        client.Do(RecvShopGetCostumeLineup{}).Got<RecvShopGetCostumeLineupInfoR>().shop_costume_list;
    // Of an idol whose rarest card, which brings it, is not in a new player's box.
    const ShopCostumeDataP dress = *FindBy(offers, &ShopCostumeDataP::goods_id, 7u);
    EXPECT_EQ(dress.goods_name, "Angel Wings");
    client.Do(RecvShopBuyCostume{dress.goods_id});
    EXPECT_EQ(client.Got<RecvCostumeInsertR>().costume_list[0].costume_id, dress.costume_id);
    EXPECT_EQ(client.Balance(CURRENCY_TYPE::BILLING), 3000u - dress.price);
    EXPECT_EQ(client.Try(RecvShopBuyCostume{dress.goods_id}), ERROR_ALREADY_DO);
}

TEST_F(ShopTest, TheCardBoxGrowsForGemsAndBattlePointsRefillOnlyWhenShort) {
    const u32 size = client.State().player_data.max_card;
    client.Do(RecvShopBuyAdditionMaxCard{});
    EXPECT_EQ(client.Got<RecvPlayerUpdateMaxCardR>().max_card, size + 5);
    EXPECT_EQ(client.Balance(CURRENCY_TYPE::BILLING), 2950u);
    EXPECT_EQ(client.Try(RecvShopBuyBattlePointRecovery{}), ERROR_ALREADY_DO) << "already full";

    client.Do(RecvGachaRun{12, 10}); // 450 gems left, for nine more.
    // Nine purchases at 50 gems use up the 450, so the next is refused. With the first one, ten
    // purchases of 5 places make 50.
    for (int i = 0; i < 9; ++i) client.Do(RecvShopBuyAdditionMaxCard{});
    EXPECT_EQ(client.Try(RecvShopBuyAdditionMaxCard{}), ERROR_SHORTAGE_ITEM);
    EXPECT_EQ(client.State().player_data.max_card, size + 50);
}

} // namespace
} // namespace kelm::server
