// The shop: goods, costumes, battle points and the card box.

#include "protocol/messages/shop.h"
#include "core/sequence.h"
#include "master/cards/costume.h"
#include "master/items/billing.h"
#include "master/player/const.h"
#include "server/player.h"
#include "server/tables.h"
#include "userdata/record.h"

namespace kelm::server {
namespace {

using enum RESULT_CODE;

// Finds the account's tally for these goods, or adds one. The reference points into the account's
// list, so do not hold it across a call that may add another tally.
GoodsTally& TallyOf(Call& call, u32 goodsId) {
    GoodsTally* tally = FindBy(call.account.goods, &GoodsTally::goodsId, goodsId);
    return tally ? *tally : call.account.goods.emplace_back(GoodsTally{goodsId});
}

// An expire time of 0 means that the goods stay on sale. At the expire time itself they are
// already gone.
bool IsOnSale(const Call& call, const ShopGoodsMst& goods) {
    return goods.BuyExpireTime() == 0 || call.now < goods.BuyExpireTime();
}

void ShopGetLineup(Call& call, const RecvShopGetLineup& request) {
    RecvShopGetLineupInfoR lineup;
    for (const Ptr<ShopGoodsMst>& goods : ShopGoodsTable::FindAllAtLineupId(request.lineup_id)) {
        if (!IsOnSale(call, *goods)) continue;
        // Looked up without TallyOf, so that browsing adds no tallies to the account.
        const GoodsTally* bought = FindBy(call.account.goods, &GoodsTally::goodsId, goods->GoodsId());
        lineup.shop_goods_list.push_back(
            {.goods_id = goods->GoodsId(),
             .goods_name = goods->GoodsName(),
             .hurigana_name = goods->HuriganaName(),
             .goods_detail = goods->GoodsDetail(),
             .consume_type = goods->ConsumeType(),
             .price = goods->Price(),
             .reward_data = RewardDataP{goods->RewardType(), goods->RewardId(), goods->RewardAmount()},
             .buy_amount = bought ? bought->count : 0,
             .buy_limit = goods->BuyLimit(),
             .buy_expire_time = goods->BuyExpireTime()});
    }
    call.Send(lineup);
}

/// Pays for `buy_amount` at once, within the goods' limit; a card box or a stack without room refuses.
void ShopBuyGoods(Call& call, const RecvShopBuyGoods& request) {
    const ShopGoodsMst& goods = Required(ShopGoodsTable::FindAtGoodsId(request.goods_id));
    Require(IsOnSale(call, goods), ERROR_SHOP_BUY_EXPIRE);
    // An amount of 0 is refused here.
    Require(request.buy_amount >= 1 && request.buy_amount <= GetValue(CONST_ID::MAX_STACK));
    GoodsTally& tally = TallyOf(call, goods.GoodsId());
    // A limit of 0 means none. With a limit of 5 and 3 bought, 2 more pass and 3 do not. The sum
    // is made in 64 bits, so a huge amount cannot wrap round below the limit.
    Require(goods.BuyLimit() == 0 || u64{tally.count} + request.buy_amount <= goods.BuyLimit(),
            ERROR_ALREADY_DO);
    // 64 bits again: two 32-bit factors can give a product that 32 bits do not hold.
    const u64 gain = u64{goods.RewardAmount()} * request.buy_amount;
    // Room is checked before anything is paid. With 98 cards and a max_card of 100, a gain of 2
    // passes and a gain of 3 is refused.
    if (goods.RewardType() == REWARD_TYPE::CARD)
        Require(call.State().card_list.size() + gain <= call.Player().max_card, ERROR_CARD_IS_MAX);
    if (goods.RewardType() == REWARD_TYPE::ITEM) {
        // An item that the player does not hold yet has no stack and counts as 0.
        const ItemDataP* stack = FindBy(call.State().item_list, &ItemDataP::item_id, goods.RewardId());
        Require((stack ? stack->amount : 0) + gain <= GetValue(CONST_ID::MAX_STACK), ERROR_ITEM_IS_MAX);
    }
    const u64 cost = u64{goods.Price()} * request.buy_amount;
    // SpendCurrency takes 32 bits. A price of 3,000,000,000 times 2 would be cut to a far smaller
    // sum by the cast, so a cost past the 32-bit range is refused as a shortage.
    Require(cost <= UINT32_MAX, ERROR_SHORTAGE_ITEM);
    SpendCurrency(call, goods.ConsumeType(), static_cast<u32>(cost));
    tally.count += request.buy_amount;
    // Cards and items have passed their room checks by now; for the other reward types the cap
    // keeps the cast from wrapping.
    GainReward(call, goods.RewardType(), goods.RewardId(), static_cast<u32>(std::min<u64>(gain, UINT32_MAX)));
}

void ShopGetCostumeLineup(Call& call, const RecvShopGetCostumeLineup&) {
    RecvShopGetCostumeLineupInfoR lineup;
    // Lists every offer, including costumes that the player already has; ShopBuyCostume refuses
    // those.
    for (const Ptr<ShopCostumeMst>& offer : ShopCostumeTable::List())
        lineup.shop_costume_list.push_back({.goods_id = offer->GoodsId(),
                                            .goods_name = CostumeMstExt::GetCostumeNameIfNotNull(
                                                CostumeTable::FindAtCostumeId(offer->CostumeId())),
                                            .chara_id = offer->CharaId(),
                                            .costume_id = offer->CostumeId(),
                                            .consume_type = offer->ConsumeType(),
                                            .price = offer->Price()});
    call.Send(lineup);
}

void ShopBuyCostume(Call& call, const RecvShopBuyCostume& request) {
    const ShopCostumeMst& offer = Required(ShopCostumeTable::FindAtGoodsId(request.goods_id));
    // Checked before the payment, so that nobody pays for a costume already held.
    Require(!FindCostume(call, offer.CharaId(), offer.CostumeId()), ERROR_ALREADY_DO);
    SpendCurrency(call, offer.ConsumeType(), offer.Price());
    GainCostume(call, offer.CharaId(), offer.CostumeId());
}

void ShopBuyAdditionMaxCard(Call& call, const RecvShopBuyAdditionMaxCard&) {
    // A reference, so the assignment at the end changes the player's own value.
    u32& maxCard = call.Player().max_card;
    Require(maxCard < GetValue(CONST_ID::MAX_CARD_LIMIT), ERROR_CARD_IS_MAX);
    PayGems(call, BILLING_ACTION_ID::ADDITION_MAX_CARD);
    // The last step may be a short one: with a step of 10 and a limit of 300, a box of 295 grows
    // to 300, at the same price.
    maxCard = std::min(maxCard + GetValue(BILLING_ACTION_ID::ADDITION_MAX_CARD),
                       GetValue(CONST_ID::MAX_CARD_LIMIT));
}

void ShopBuyBattlePointRecovery(Call& call, const RecvShopBuyBattlePointRecovery&) {
    PlayerDataP& player = call.Player();
    const u32 full = GetValue(CONST_ID::MAX_BATTLE_POINT);
    // Full points are refused before the gems are taken, since there would be nothing to refill.
    Require(player.battle_point < full, ERROR_ALREADY_DO);
    PayGems(call, BILLING_ACTION_ID::BATTLE_POINT_RECOVERY);
    player.battle_point = static_cast<u16>(full);
    // Recovery is timed anew from the purchase.
    player.battle_point_recovery_time = call.now;
}

} // namespace

void AddShopRoutes(Routes& routes) {
    routes.Add(ShopGetLineup);
    routes.Add(ShopBuyGoods);
    routes.Add(ShopGetCostumeLineup);
    routes.Add(ShopBuyCostume);
    routes.Add(ShopBuyAdditionMaxCard);
    routes.Add(ShopBuyBattlePointRecovery);
}

} // namespace kelm::server
