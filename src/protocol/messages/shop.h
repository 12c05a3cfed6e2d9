#pragma once

#include "protocol/message.h"
#include "protocol/records/shop_records.h"

// Purchases. A request names no price; what it cost and gave comes back as pushes.
namespace kelm {

KELM_REQUEST(shop_buy_addition_max_card, ShopBuyAdditionMaxCard, 11000, "カード所持枠拡張購入");
KELM_REQUEST(shop_buy_stamina_recovery, ShopBuyStaminaRecovery, 11002, "スタミナ回復購入");
KELM_REQUEST(shop_buy_battle_point_recovery, ShopBuyBattlePointRecovery, 11004, "バトルポイント回復購入");
KELM_REQUEST(shop_buy_goods, ShopBuyGoods, 11030, "商品購入", (u32, goods_id), (u32, buy_amount));
KELM_REQUEST(shop_buy_costume, ShopBuyCostume, 11032, "衣装購入", (u32, goods_id));
KELM_REQUEST(shop_buy_black_ticket, ShopBuyBlackTicket, 11040, "ブラックチケット購入", (u32, buy_amount));

KELM_REQUEST(shop_get_lineup, ShopGetLineup, 11020, "ラインナップ取得", (u32, lineup_id));
KELM_ITEM(shop_get_lineup_info_r, ShopGetLineupInfoR, 11022, "ラインナップ取得",
          (List<ShopGoodsDataP>, shop_goods_list));
KELM_REQUEST(shop_get_costume_lineup, ShopGetCostumeLineup, 11023, "衣装ラインナップ取得");
KELM_ITEM(shop_get_costume_lineup_info_r, ShopGetCostumeLineupInfoR, 11025, "衣装ラインナップ取得",
          (List<ShopCostumeDataP>, shop_costume_list));

} // namespace kelm
