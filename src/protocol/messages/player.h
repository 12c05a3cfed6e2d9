#pragma once

#include "core/enums/currency_type.h"
#include "core/enums/tutorial_flag.h"
#include "protocol/message.h"
#include "protocol/records/player_records.h"
#include "protocol/records/social_records.h"

// The producer's profile, and the pushes that keep level, stamina and balances current.
namespace kelm {

KELM_ITEM(player_update_level_r, PlayerUpdateLevelR, 2000, "プレイヤーレベル更新", (u16, level));
KELM_ITEM(player_update_exp_r, PlayerUpdateExpR, 2001, "プレイヤー経験値更新", (u32, exp));
KELM_ITEM(player_update_stamina_r, PlayerUpdateStaminaR, 2002, "プレイヤースタミナ更新", (u16, stamina));
KELM_ITEM(player_update_stamina_recovery_time_r, PlayerUpdateStaminaRecoveryTimeR, 2003,
          "プレイヤースタミナ最終回復時間更新", (u32, stamina_recovery_time));
KELM_ITEM(player_update_star_r, PlayerUpdateStarR, 2004, "プレイヤー所持スター更新", (StarDataP, star_data));
KELM_ITEM(player_update_multi_coop_info_r, PlayerUpdateMultiCoopInfoR, 2005, "プレイヤーマルチ協力データ更新",
          (MultiCoopDataP, multi_coop_data));
KELM_ITEM(player_update_multi_battle_info_r, PlayerUpdateMultiBattleInfoR, 2006,
          "プレイヤーマルチ対戦データ更新", (MultiBattleDataP, multi_battle_data));
KELM_ITEM(player_update_total_fan_r, PlayerUpdateTotalFanR, 2007, "プレイヤー総ファン数更新",
          (u64, total_fan));
KELM_ITEM(player_update_max_card_r, PlayerUpdateMaxCardR, 2008, "プレイヤーカード所持上限更新",
          (u32, max_card));
KELM_ITEM(player_update_battle_point_r, PlayerUpdateBattlePointR, 2009, "プレイヤーバトルポイント更新",
          (u16, battle_point));
KELM_ITEM(player_update_battle_point_recovery_time_r, PlayerUpdateBattlePointRecoveryTimeR, 2010,
          "プレイヤーバトルポイント最終回復時間更新", (u32, battle_point_recovery_time));
KELM_ITEM(player_update_tutorial_flag_r, PlayerUpdateTutorialFlagR, 2011, "チュートリアルフラグ更新",
          (List<TUTORIAL_FLAG>, tutorial_flag_list));
KELM_ITEM(player_update_free_live_battle_point_r, PlayerUpdateFreeLiveBattlePointR, 2012,
          "フリーライブバトルポイント更新", (u16, free_live_battle_point));
KELM_ITEM(player_update_billing_buff_id_r, PlayerUpdateBillingBuffIdR, 2013, "プレイヤー課金バフID更新",
          (u32, billing_buff_id));
KELM_ITEM(player_update_premium_box_expire_time_r, PlayerUpdatePremiumBoxExpireTimeR, 2014,
          "プレミアムボックス期限更新", (u32, premium_box_expire_time));
KELM_ITEM(player_update_title_info_r, PlayerUpdateTitleInfoR, 2015, "称号更新", (u32, title_id));
KELM_ITEM(player_update_r, PlayerUpdateR, 2016, "プレイヤー更新", (PlayerDataP, player_data));
KELM_ITEM(currency_update_amount_r, CurrencyUpdateAmountR, 2500, "通貨個数更新",
          (CURRENCY_TYPE, currency_type, CurrencyType), (u32, amount));
KELM_ITEM(billing_update_point_details_r, BillingUpdatePointDetailsR, 12060, "課金通貨内訳更新",
          (PointDetailsDataP, point_details_data));

KELM_REQUEST(player_update_support_card, PlayerUpdateSupportCard, 2020, "サポートカード更新",
             (u64, card_uniqid));
KELM_REQUEST(player_update_name, PlayerUpdateName, 2030, "プレイヤー名更新", (string, name));
KELM_REQUEST(player_update_free_comment, PlayerUpdateFreeComment, 2040, "フリーコメント更新",
             (string, free_comment));
KELM_REQUEST(player_update_title, PlayerUpdateTitle, 2050, "称号更新", (u32, title_id));
KELM_REQUEST(player_update_favorite_chara, PlayerUpdateFavoriteChara, 2060, "推しキャラ更新",
             (u32, chara_id));
KELM_REQUEST(player_update_favorite_card, PlayerUpdateFavoriteCard, 2062, "お気に入りカード更新",
             (u64, card_uniqid));
KELM_REQUEST(player_get_multi_info, PlayerGetMultiInfo, 2110, "マルチ情報取得");
KELM_REQUEST(player_sns_post_stamina_recovery, PlayerSnsPostStaminaRecovery, 2200, "SNS投稿スタミナ回復");

KELM_REQUEST(player_get_support_list, PlayerGetSupportList, 2100, "サポート一覧取得");
KELM_ITEM(player_get_support_list_info_r, PlayerGetSupportListInfoR, 2102, "サポート情報",
          (List<SupportUserDataP>, support_user_list));

} // namespace kelm
