#pragma once

#include "core/enums/mix_success_type.h"
#include "core/enums/talent_mix_success_type.h"
#include "protocol/message.h"
#include "protocol/records/card_records.h"

// Growing, dressing and selling cards, and the pushes about cards and idols.
namespace kelm {

KELM_REQUEST(mix_card, MixCard, 4020, "カード練習", (u64, base_card_uniqid), (List<u64>, add_card_uniqids),
             (List<u64>, add_item_uniqids));
KELM_ITEM(mix_card_info_r, MixCardInfoR, 4022, "カード練習", (CardDataP, card_data),
          (MIX_SUCCESS_TYPE, success_type, MixSuccessType));
KELM_REQUEST(training_card, TrainingCard, 4050, "カード特訓", (u64, base_card_uniqid),
             (List<u64>, add_card_uniqids), (List<u64>, add_item_uniqids));
KELM_ITEM(training_card_info_r, TrainingCardInfoR, 4052, "カード特訓", (CardDataP, card_data));
KELM_REQUEST(talent_mix, TalentMix, 4080, "潜在能力解放", (u64, base_card_uniqid),
             (List<u64>, add_card_uniqids), (List<u64>, add_item_uniqids));
KELM_ITEM(talent_mix_info_r, TalentMixInfoR, 4082, "潜在能力解放", (CardDataP, card_data),
          (TALENT_MIX_SUCCESS_TYPE, success_type, TalentMixSuccessType));

KELM_REQUEST(setting_card, SettingCard, 4060, "カード設定", (u64, card_uniqid), (u8, chara_id),
             (u32, costume_bodyid), (u32, costume_headid), (u32, costume_faceid), (u32, costume_backid),
             (u8, costume_head_disp_flag), (u8, costume_face_disp_flag), (u8, costume_back_disp_flag),
             (u32, ability_id1), (u32, ability_id2), (u32, ability_id3), (u32, ability_id4));
KELM_ITEM(setting_card_info_r, SettingCardInfoR, 4062, "カード設定", (CardDataP, card_data));
KELM_REQUEST(chara_costume_setting, CharaCostumeSetting, 4500, "キャラクター衣装設定", (u8, chara_id),
             (u32, costume_bodyid), (u32, costume_headid), (u32, costume_faceid), (u32, costume_backid));
KELM_REQUEST(sell_card, SellCard, 4090, "カード売却(移籍)", (List<u64>, sell_card_uniqids));
KELM_REQUEST(update_card_lock, UpdateCardLock, 4100, "カードロック更新", (u64, card_uniqid), (u8, lock_flag));
KELM_REQUEST(update_card_new, UpdateCardNew, 4110, "カード新規フラグ更新", (List<u64>, card_uniqids));

KELM_ITEM(card_insert_r, CardInsertR, 4900, "カード追加", (List<CardDataP>, card_list));
KELM_ITEM(card_update_r, CardUpdateR, 4902, "カード更新", (List<CardDataP>, card_list));
KELM_ITEM(card_update_param_r, CardUpdateParamR, 4903, "カードパラメータ更新",
          (List<CardParamDataP>, card_list));
KELM_ITEM(chara_insert_r, CharaInsertR, 4910, "キャラクター追加", (List<CharaDataP>, chara_list));
KELM_ITEM(chara_update_r, CharaUpdateR, 4911, "キャラクター更新", (List<CharaDataP>, chara_list));
KELM_ITEM(ability_insert_r, AbilityInsertR, 4920, "アビリティ追加", (List<AbilityDataP>, ability_list));
KELM_ITEM(ability_update_r, AbilityUpdateR, 4921, "アビリティ更新", (List<AbilityDataP>, ability_list));
KELM_ITEM(skill_insert_r, SkillInsertR, 4930, "スキル追加", (List<SkillDataP>, skill_list));
KELM_ITEM(skill_update_r, SkillUpdateR, 4931, "スキル更新", (List<SkillDataP>, skill_list));
KELM_ITEM(master_skill_insert_r, MasterSkillInsertR, 4940, "マスタースキル追加",
          (List<MasterSkillDataP>, master_skill_list));
KELM_ITEM(master_skill_update_r, MasterSkillUpdateR, 4941, "マスタースキル更新",
          (List<MasterSkillDataP>, master_skill_list));

} // namespace kelm
