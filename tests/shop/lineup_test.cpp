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
        u32 amount, limit, bought, maxBuyCount, most;
    } cases[] = {
        {"the gems decide", BILLING, 10, CURRENCY, 1, 100, 0, 0, 99, 8},
        {"what is left of a limited goods", BILLING, 10, CURRENCY, 1, 100, 5, 3, 99, 2},
        {"goods bought past a limit lowered since", BILLING, 10, CURRENCY, 1, 100, 3, 5, 99, 0},
        {"the most one purchase may buy", BILLING, 1, CURRENCY, 1, 100, 0, 0, 20, 20},
        {"a full card box", BILLING, 10, CARD, 10, 1, 0, 0, 99, 0},
        {"the room left in an item's stack", BILLING, 1, ITEM, 101, 500, 0, 0, 99, 1},
        {"a costume needs no room", FREE, 100, COSTUME, 7, 1, 0, 0, 99, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ShopGoodsData goods(ShopGoodsDataP{.consume_type = c.currency,
                                                 .price = c.price,
                                                 .reward_data = {c.reward, c.rewardId, c.amount},
                                                 .buy_amount = c.bought,
                                                 .buy_limit = c.limit});
        EXPECT_EQ(MaxBuyCountOf(goods, c.maxBuyCount), c.most);
    }
}

} // namespace
} // namespace kelm::lineup
