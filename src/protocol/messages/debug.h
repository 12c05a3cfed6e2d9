#pragma once

#include "core/enums/expedition_success_type.h"
#include "protocol/message.h"
#include "protocol/records/card_records.h"
#include "protocol/records/player_records.h"
#include "protocol/records/reward_records.h"

// Cheats, tests and simulations for developer tools.
namespace kelm {

KELM_REQUEST(cheat_command, CheatCommand, 500, "チートコマンド", (string, command), (List<string>, args));
KELM_REQUEST(add_chara, AddChara, 99980, "キャラクター付与", (u64, chara_id));
KELM_REQUEST(add_costume, AddCostume, 99982, "衣装追加", (u64, costume_id), (u32, chara_id));
KELM_REQUEST(test, Test, 99990, "テスト", (string, text));
KELM_ITEM(test_notify, TestNotify, 99992, "テスト", (string, text));
KELM_REQUEST(error_test, ErrorTest, 99993, "エラーテスト");

KELM_QUERY(gacha_simulate, GachaSimulate, 99950, "ガチャシミュレート",
           KELM_SENDS((u32, gacha_id), (u32, simulate_count)),
           KELM_GETS((List<CardDataP>, sr_decision_card_list), (List<CardDataP>, card_list),
                     (List<RewardItemDataP>, item_list), (List<CurrencyDataP>, currency_list)));
/// One record is both what is sent and its public mirror, so it carries the property under both names.
KELM_QUERY(expedition_drop_simulate, ExpeditionDropSimulate, 99952, "遠征ドロップシミュレート",
           KELM_SENDS((u32, expedition_id),
                      (EXPEDITION_SUCCESS_TYPE, success_type, SuccessType, ExpeditionSuccessType),
                      (u32, simulate_count)),
           KELM_GETS((List<CardDataP>, card_list), (List<RewardItemDataP>, item_list),
                     (List<CurrencyDataP>, currency_list)));
KELM_QUERY(quest_drop_simulate, QuestDropSimulate, 99954, "クエストドロップシミュレート",
           KELM_SENDS((u32, quest_id), (u8, rare_table_flag), (u32, simulate_count)),
           KELM_GETS((u32, card_empty_num), (u32, item_empty_num), (List<CardDataP>, card_list),
                     (List<RewardItemDataP>, item_list)));
KELM_QUERY(quest_live_drop_simulate, QuestLiveDropSimulate, 99956, "ライブドロップシミュレート",
           KELM_SENDS((u32, live_id), (u32, simulate_count)),
           KELM_GETS((u32, card_empty_num), (u32, item_empty_num), (List<CardDataP>, card_list),
                     (List<RewardItemDataP>, item_list)));
KELM_QUERY(coop_live_drop_simulate, CoopLiveDropSimulate, 99958, "協力ライブドロップシミュレート",
           KELM_SENDS((u32, live_id), (u32, simulate_count)),
           KELM_GETS((List<CardDataP>, card_list), (List<RewardItemDataP>, item_list),
                     (List<CurrencyDataP>, currency_list)));

} // namespace kelm
