/*
 * Checks the shop's record wrappers: purchase limits, the filter kind of goods, costume ownership
 * and opening times. Each wrapper is built straight from a record and asked for what it derives.
 * Two answers also depend on shared state, the item table for the filter kind and the costume
 * manager for ownership, so those tests fill that state first.
 */
#include "userdata/managers/mng_costume_data.h"
#include "userdata/shop/shop_data.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

ShopGoodsData Goods(u32 limit, u32 bought) {
    return ShopGoodsData(ShopGoodsDataP{.buy_amount = bought, .buy_limit = limit});
}

TEST(ShopRecordsTest, TheLimitCountsPurchasesAndNoLimitIsInfinite) {
    // A limit of 0 stands for no limit. The remainder is a plain unsigned subtraction: 3 - 1
    // leaves 2, but 0 - 10 wraps round to 4294967286, so IsInfinite has to be asked before the
    // remainder is used.
    const struct {
        u32 limit, bought;
        bool isInfinite, isLimit;
        u32 remain;
    } cases[] = {
        {3, 3, false, true, 0},
        {3, 1, false, false, 2},
        {0, 10, true, false, 0u - 10u}, // means nothing without a limit
    };
    for (const auto& c : cases) {
        const ShopGoodsData goods = Goods(c.limit, c.bought);
        EXPECT_EQ(goods.IsInfinite(), c.isInfinite) << c.limit << "/" << c.bought;
        EXPECT_EQ(goods.IsLimit(), c.isLimit) << c.limit << "/" << c.bought;
        EXPECT_EQ(goods.RemainBuyCount(), c.remain) << c.limit << "/" << c.bought;
    }
    ShopGoodsData goods = Goods(3, 1);
    // Buying adds to the amount already bought: 1 + 2 = 3 reaches the limit of 3, and the goods
    // count as sold out at once.
    goods.AddBuyCount(2);
    EXPECT_EQ(goods.BuyCount(), 3u);
    EXPECT_TRUE(goods.IsLimit());
}

TEST(ShopRecordsTest, GoodsFileByTheirRewardAndTheItemsEffectOrFilterFlag) {
    // id, name, reading, detail, sprite, ticket sprite, type, filter flag, materials, rarity, use, effect.
    ItemTable::LoadFromCsv("1,,,,,,MIX,COMPOSITION,[],N,0,MIX,[],0\n"
                           "2,,,,,,MIX,AWAKE,[],N,0,MIX,[],0\n"
                           "3,,,,,,MIX,SPHERE,[],N,0,MIX,[],0\n"
                           "4,,,,,,MIX,LIVE,[],N,0,MIX,[],0\n"
                           "5,,,,,,MIX,STAMINA_RECOVERY,[],N,0,MIX,[],0\n"
                           "6,,,,,,MIX,PRODUCE,[],N,0,MIX,[],0\n"
                           "7,,,,,,MIX,OTHER,[],N,0,MIX,[],0\n"
                           "8,,,,,,MIX,COMPOSITION,[],N,0,STAMINA_RECOVERY,[],0\n");
    using enum SHOP_GOODS_FILTER_FLAG;
    // The effect goes before the filter flag: items 1 and 8 share the flag COMPOSITION, but 8 has
    // a recovery effect and files under RECOVERY. Item 5 has the recovery flag without the effect
    // and lands in OTHER, as does id 404, which is not in the table.
    const struct {
        REWARD_TYPE type;
        u64 id;
        SHOP_GOODS_FILTER_FLAG flag;
    } cases[] = {
        {REWARD_TYPE::CARD, 1, CARD},        {REWARD_TYPE::CURRENCY, 1, OTHER},
        {REWARD_TYPE::ITEM, 1, COMPOSITION}, {REWARD_TYPE::ITEM, 2, AWAKE},
        {REWARD_TYPE::ITEM, 3, SPHERE},      {REWARD_TYPE::ITEM, 4, LIVE},
        {REWARD_TYPE::ITEM, 5, OTHER},       {REWARD_TYPE::ITEM, 6, OTHER},
        {REWARD_TYPE::ITEM, 7, OTHER},       {REWARD_TYPE::ITEM, 8, RECOVERY},
        {REWARD_TYPE::ITEM, 404, OTHER},
    };
    for (const auto& c : cases) {
        const ShopGoodsData goods(
            ShopGoodsDataP{.reward_data = RewardDataP{.reward_type = c.type, .reward_id = c.id}});
        EXPECT_EQ(goods.FilterFlag(), c.flag) << static_cast<int>(c.type) << " " << c.id;
    }

    // Descending by kind puts the other goods first and the cards last.
    const PtrList<ShopGoodsData> lineUp = {
        New<ShopGoodsData>(
            ShopGoodsDataP{.goods_id = 1, .reward_data = RewardDataP{.reward_type = REWARD_TYPE::CARD}}),
        New<ShopGoodsData>(
            ShopGoodsDataP{.goods_id = 2, .reward_data = RewardDataP{.reward_type = REWARD_TYPE::CURRENCY}}),
        New<ShopGoodsData>(ShopGoodsDataP{
            .goods_id = 3, .reward_data = RewardDataP{.reward_type = REWARD_TYPE::ITEM, .reward_id = 2}}),
    };
    const ShopGoodsSortData descending({}, ShopGoodsSortType::TYPE, true);
    EXPECT_EQ(Select(SortAtData(lineUp, descending),
                     [](const Ptr<ShopGoodsData>& each) { return each->GoodsId(); }),
              (List<u32>{2, 3, 1}));
}

TEST(ShopRecordsTest, ACostumeIsOwnedOnlyForTheSameIdol) {
    // Ownership is kept in a manager shared by the whole program, hence the Clear at the end. The
    // stored pair is costume 5 with idol 1, so idol 2 can still buy the same costume.
    MngCostumeData::OnRecvCostumeInsertR({{.costume_id = 5, .chara_id = 1}});
    EXPECT_TRUE(ShopCostumeData(ShopCostumeDataP{.chara_id = 1, .costume_id = 5}).CannotBuy());
    EXPECT_TRUE(ShopCostumeData(ShopCostumeDataP{.chara_id = 2, .costume_id = 5}).CanBuy());
    MngCostumeData::Clear();
}

TEST(ShopRecordsTest, AShopConvertsItsTimesOnceAndTakesNewOnes) {
    // The id is above 2147483647, the largest signed 32-bit value, so it would come back changed
    // if it passed through a signed type.
    ShopData shop(ShopDataP{.shop_id = 4000000000u, .begin_time = 100, .end_time = 200});
    EXPECT_EQ(shop.ShopId(), 4000000000u);
    EXPECT_EQ(shop.BeginTime(), DateManager::DateTimeFromUnixTime(100));
    EXPECT_EQ(shop.EndTime(), DateManager::DateTimeFromUnixTime(200));
    shop.SetEndTime(DateManager::DateTimeFromUnixTime(300));
    // The record is written after the end time was set, yet 300 must stay: the wrapper answers
    // from its own time and does not convert the record again.
    shop.Data().end_time = 400;
    EXPECT_EQ(shop.EndTime(), DateManager::DateTimeFromUnixTime(300));
}

} // namespace
} // namespace kelm
