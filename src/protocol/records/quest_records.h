#pragma once

#include "base/fields.h"
#include "base/list.h"
#include "base/shared_value.h"
#include "core/enums/area_status.h"
#include "core/enums/expedition_status.h"
#include "core/enums/expedition_success_type.h"
#include "core/enums/lesson_policy_type.h"
#include "core/enums/success_type.h"
#include "protocol/records/card_records.h"
#include "protocol/records/player_records.h"
#include "protocol/records/reward_records.h"
#include "protocol/records/social_records.h"

namespace kelm {

/// A quest that is open to the player. Times of 0 mean always.
KELM_RECORD(QuestDataP, (u32, quest_id, "i"), (u8, new_flag, "n"), (u8, clear_flag, "c"),
            (u8, mission1_clear_flag, "m1"), (u8, mission2_clear_flag, "m2"), (u8, mission3_clear_flag, "m3"),
            (u32, begin_time, "bt"), (u32, end_time, "et"));

/// What one live of a course earned.
KELM_RECORD(LiveResultDataP, (u32, exp, "e"), (u32, dear, "d"), (u32, fan_number, "f"),
            (StarDataP, star_data, "sd"), (u32, card_number, "c"), (u32, item_number, "i"));

KELM_RECORD(ScoreDataP, (u32, vocal, "v"), (u32, dance, "d"), (u32, style, "s"));

KELM_RECORD(LessonItemDataP, (u32, item_id, "i"), (u8, amount, "a"));

KELM_RECORD(LessonCardDataP, (u32, card_id, "c"), (u8, amount, "a"));

KELM_RECORD(LessonEffectDataP, (u32, effect_id, "ei"), (u8, effect_turn, "et"));

KELM_RECORD(LessonEventEffectDataP, (i32, change_stamina, "cs"), (u32, change_lesson, "cl"),
            (List<LessonEffectDataP>, effect_data, "ed"));

/// A copy shares the five effects and the stars with its source.
KELM_RECORD(LessonEventDataP, (SharedValue<LessonEventEffectDataP>, member_effect_data1, "med1"),
            (SharedValue<LessonEventEffectDataP>, member_effect_data2, "med2"),
            (SharedValue<LessonEventEffectDataP>, member_effect_data3, "med3"),
            (SharedValue<LessonEventEffectDataP>, member_effect_data4, "med4"),
            (SharedValue<LessonEventEffectDataP>, member_effect_data5, "med5"), (i32, change_condition, "cd"),
            (SharedValue<StarDataP>, star_data, "sd"), (u8, success_flag, "sf"));

/// A copy shares its stars.
KELM_RECORD(LessonMemberDataP, (u64, card_uniqid, "cu"), (u32, lesson_id, "li"),
            (SUCCESS_TYPE, lesson_success_type, "lst", LessonSuccessType), (u32, dear, "d"),
            (SharedValue<StarDataP>, star_data, "sd"));

/// The whole state of a running produce course. A copy has numbers, flags and lists of its own and shares
/// the five members and the stars with its source.
KELM_RECORD(LessonDataP, (u32, quest_id, "q"), (u8, turn, "t"),
            (LESSON_POLICY_TYPE, policy_type, "pt", PolicyType), (u8, hot_flag, "hf"),
            (SharedValue<LessonMemberDataP>, member_data1, "md1"),
            (SharedValue<LessonMemberDataP>, member_data2, "md2"),
            (SharedValue<LessonMemberDataP>, member_data3, "md3"),
            (SharedValue<LessonMemberDataP>, member_data4, "md4"),
            (SharedValue<LessonMemberDataP>, member_data5, "md5"), (u32, live_id, "l"),
            (u32, live_music_id, "lm"), (u8, live_play_flag, "lpf"), (u8, live_end_flag, "lef"),
            (u8, live_clear_flag, "lcf"), (List<u32>, live_buff_item_list, "lbil"),
            (List<u32>, live_continue_buff_list, "lcbl"), (u8, rehearsal_flag, "rf"),
            (List<MasterSkillDataP>, active_master_skill_list, "msl"),
            (SharedValue<StarDataP>, star_data, "sd"), (List<u32>, item_list, "il"),
            (List<u32>, card_list, "cl"), (u32, item_add_num, "ian"), (u32, card_add_num, "can"));

/// A course to resume. The list holds the supporter, if there is one. A copy shares the course and copies
/// the supporter.
KELM_RECORD(QuestSuspendDataP, (SharedValue<LessonDataP>, lesson_data, "ld"),
            (List<SupportUserDataP>, support_user_data, "sud"));

KELM_RECORD(MissionDataP, (u32, mission_id, "mi"), (u32, progress, "p"), (u32, progress_max, "pm"),
            (u8, receive_flag, "rf"), (u32, end_time, "et"));

KELM_RECORD(ExpeditionDataP, (u32, expedition_id, "e"), (List<u64>, card_uniqid_list, "c"),
            (u32, complete_time, "ct"), (EXPEDITION_STATUS, status, "s", Status),
            (EXPEDITION_SUCCESS_TYPE, success_type, "st", SuccessType), (u32, dear, "d"),
            (u8, verify_flag, "v"), (List<RewardDataP>, reward_list, "rl"));

KELM_RECORD(ExpeditionDeckDataP, (u8, deck_num, "dm"), (string, deck_name, "dn"),
            (List<u64>, card_uniqid_list, "cul"));

KELM_RECORD(CampusAreaDataP, (u32, campus_area_id, "cai"), (u32, campus_event_id, "cei"),
            (List<u32>, chara_id_list, "cil"), (AREA_STATUS, area_status, "cas", AreaStatus),
            (u8, new_flag, "nf"), (u8, view_flag, "vf"));

} // namespace kelm
