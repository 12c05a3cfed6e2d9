#pragma once

#include "base/fields.h"
#include "base/list.h"
#include "base/shared_value.h"
#include "core/enums/param_type.h"

namespace kelm {

KELM_RECORD(SkillDataP, (u32, skill_id, "i"), (u8, skill_type, "t"), (u16, skill_level, "l"));

KELM_RECORD(MasterSkillDataP, (u32, master_skill_id, "i"), (u32, chara_id, "c"),
            (u16, master_skill_level, "l"));

/// A copy shares its centre skill and copies its list.
KELM_RECORD(CardSkillDataP, (SharedValue<SkillDataP>, center_skill_data, "csd"),
            (List<SkillDataP>, skill_data_list, "sdl"));

/// An owned card. A copy shares its skill record.
struct CardDataP {
    KELM_MEMBERS((u64, card_uniqid, "cu"), (u32, card_id, "ca"), (u16, level, "l"), (u32, exp, "e"),
                 (u32, vocal, "v"), (u32, dance, "d"), (u32, style, "s"), (u8, ap, "a"),
                 (u32, talent_level, "tl"), (u32, dear, "de"), (u8, ability_slot, "ab"),
                 (u8, main_position, "mp"), (u16, position_level_c, "pc"), (u16, position_level_lf, "plf"),
                 (u16, position_level_rf, "prf"), (u16, position_level_ls, "pls"),
                 (u16, position_level_rs, "prs"), (u32, chance_rank, "cr"),
                 (SharedValue<CardSkillDataP>, card_skill_data, "sl"), (u32, live_appeal_id, "la"),
                 (u32, special_appeal_id, "sla"), (u32, costume_bodyid, "cb"), (u32, costume_headid, "ch"),
                 (u32, costume_faceid, "cf"), (u32, costume_backid, "cba"),
                 (u8, costume_head_disp_flag, "chdf"), (u8, costume_face_disp_flag, "cfdf"),
                 (u8, costume_back_disp_flag, "cbdf"), (u32, ability_id1, "a1"), (u32, ability_id2, "a2"),
                 (u32, ability_id3, "a3"), (u32, ability_id4, "a4"), (u8, lock_flag, "lf"),
                 (u8, new_flag, "nf"), (u8, awake, "aw"), (u16, max_level, "ml"), (u32, created, "c"))

    List<u32> AbilityIdList() const { return {ability_id1, ability_id2, ability_id3, ability_id4}; }
    /// The stored value, without any bonus; 0 for `NONE`.
    u32 GetParam(PARAM_TYPE type) const;
    /// Raises the level of the main position.
    void AddPositionLevel(u16 offset);
};

/// Another player's card. A copy shares its skill record.
KELM_RECORD(CardSummaryDataP, (u64, card_uniqid, "cu"), (u32, card_id, "ca"), (u16, level, "l"),
            (u32, vocal, "v"), (u32, dance, "d"), (u32, style, "s"), (u32, talent_level, "tl"),
            (u32, chance_rank, "cr"), (SharedValue<CardSkillDataP>, card_skill_data, "sl"),
            (u32, live_appeal_id, "la"), (u32, special_appeal_id, "sla"), (u32, costume_bodyid, "cb"),
            (u32, costume_headid, "ch"), (u32, costume_faceid, "cf"), (u32, costume_backid, "cba"),
            (u32, ability_id1, "a1"), (u32, ability_id2, "a2"), (u32, ability_id3, "a3"),
            (u32, ability_id4, "a4"), (u8, awake, "aw"));

/// What changes on a card as it grows.
KELM_RECORD(CardParamDataP, (u64, card_uniqid, "cu"), (u16, level, "l"), (u32, exp, "e"), (u32, vocal, "v"),
            (u32, dance, "d"), (u32, style, "s"), (u32, dear, "de"), (u32, chance_rank, "cr"));

KELM_RECORD(DispParamDataP, (u64, card_uniqid, "c"), (u32, vocal, "v"), (u32, dance, "d"), (u32, style, "s"));

KELM_RECORD(SelectCardP, (u64, user_id, "p"));

/// A released panel of a card's sphere.
KELM_RECORD(PanelDataP, (u64, card_uniqid, "cu"), (u32, panel_id, "pi"));

/// An ability that an idol has learnt.
KELM_RECORD(AbilityDataP, (u32, ability_id, "ai"), (u32, chara_id, "ci"), (u16, ability_level, "al"),
            (u32, created, "c"));

/// An idol's fans and everyday outfit.
KELM_RECORD(CharaDataP, (u32, chara_id, "ci"), (u32, sum_fan_number, "sfn"), (u32, costume_bodyid, "cb"),
            (u32, costume_headid, "ch"), (u32, costume_faceid, "cf"), (u32, costume_backid, "cba"));

/// A costume that an idol owns.
KELM_RECORD(CostumeDataP, (u32, costume_id, "ci"), (u32, chara_id, "chi"), (u32, costume_exp, "ce"));

/// A saved outfit; id 0 leaves a part bare.
KELM_RECORD(CostumeSetDataP, (u32, chara_id, "ci"), (u8, set_num, "nu"), (string, set_name, "na"),
            (u32, costume_bodyid, "cb"), (u32, costume_headid, "ch"), (u32, costume_faceid, "cf"),
            (u32, costume_backid, "cba"), (u8, costume_head_disp_flag, "chdf"),
            (u8, costume_face_disp_flag, "cfdf"), (u8, costume_back_disp_flag, "cbdf"));

} // namespace kelm
