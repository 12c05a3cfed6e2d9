/*
 * Checks how many of a goods one purchase may buy, and when a purchase is added to the goods' own
 * count. The first test compares the computed maximum with hand-worked cases; the second plays one
 * task through a refusal and then a success.
 */
#include "shop/lineup/buy_dialogs.h"

#include "userdata/tiny_game.h"

namespace kelm::lineup {
namespace {

using BuyCount = TinyGameTest;

/// The player holds 80 gems and 500 coins, 7 of item 101 (a stack holds 999) and a full card box.
TEST_F(BuyCount, OnePurchaseBuysNoMoreThanTheLimitTheRoomAndTheCurrencyAllow) {
    LogIn(PLAYER);
    using enum REWARD_TYPE;
    constexpr CONSUME_TYPE BILLING = CONSUME_TYPE::BILLING, FREE = CONSUME_TYPE::FREE;
    const struct {
        const char* what;
        CONSUME_TYPE currency;
        u32 price;
        REWARD_TYPE reward;
        u64 rewardId;
        // A limit of 0 means no limit, and `most` is the expected result.
        u32 amount, limit, bought, maxBuyCount, most;
    } cases[] = {
        {"the gems decide", BILLING, 10, CURRENCY, 1, 100, 0, 0, 99, 8},
        {"what is left of a limited goods", BILLING, 10, CURRENCY, 1, 100, 5, 3, 99, 2},
        {"goods bought past a limit lowered since", BILLING, 10, CURRENCY, 1, 100, 3, 5, 99, 0},
        {"the most one purchase may buy", BILLING, 1, CURRENCY, 1, 100, 0, 0, 20, 20},
        {"a full card box", BILLING, 10, CARD, 10, 1, 0, 0, 99, 0},
        {"the room left in an item's stack", BILLING, 1, ITEM, 101, 500, 0, 0, 99, 1},
        {"a costume needs no room", FREE, 100, COSTUME, 7, 1, 0, 0, 99, 5},
        {"the last one of a limit", FREE, 100, ITEM, 101, 1, 5, 4, 99, 1},
        {"the stack's room in whole rewards", FREE, 1, ITEM, 101, 300, 0, 0, 99, 3},
        {"coins for every one allowed", FREE, 5, CURRENCY, 2, 10, 0, 0, 99, 99},
    };
    // The answer is the smallest of the bounds, rounded down. 80 gems at 10 give 8; a stack with
    // 999 - 7 = 992 free takes one reward of 500 or three of 300; 500 coins at 5 would give 100
    // but stop at 99. With limit 3 and 5 bought the result must be 0, since unsigned 3 - 5 would
    // wrap to a huge number.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ShopGoodsData goods(ShopGoodsDataP{.consume_type = c.currency,
                                                 .price = c.price,
                                                 .reward_data = RewardDataP{c.reward, c.rewardId, c.amount},
                                                 .buy_amount = c.bought,
                                                 .buy_limit = c.limit});
        EXPECT_EQ(MaxBuyCountOf(goods, c.maxBuyCount), c.most);
    }
}

/// The goods count a purchase only once the server has taken it; the same task serves the next purchase.
TEST_F(BuyCount, APurchaseIsCountedOnItsGoodsOnlyWhenTheServerTakesIt) {
    LogIn(PLAYER);
    const auto goods =
        New<ShopGoodsData>(ShopGoodsDataP{.goods_id = 9,
                                          .consume_type = CONSUME_TYPE::FREE,
                                          .price = 10,
                                          .reward_data = RewardDataP{REWARD_TYPE::ITEM, 101, 1},
                                          .buy_amount = 1,
                                          .buy_limit = 5});
    // One task serves both plays, so a refusal has to leave it ready to start again.
    BuyGoodsTask task;
    int completed = 0;
    task.Play(goods, 3, [&] { ++completed; });
    Refuse(11030);
    // After the refusal the count is still 1 and the callback has not run.
    EXPECT_EQ(std::tuple(goods->BuyCount(), completed), std::tuple(1u, 0));
    EXPECT_THAT(errors, ElementsAre(ServerError::Kind::Item));
    task.Play(goods, 3, [&] { ++completed; });
    Reply(11030);
    // 1 + 3 = 4. One completion, not two, shows that the refused play's callback is not run late.
    EXPECT_EQ(std::tuple(goods->BuyCount(), completed), std::tuple(4u, 1));
}

} // namespace
} // namespace kelm::lineup
