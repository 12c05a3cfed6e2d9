#pragma once

#include "core/enums/lesson_policy_type.h"
#include "core/enums/live_result_type.h"
#include "protocol/message.h"
#include "protocol/records/player_records.h"
#include "protocol/records/quest_records.h"
#include "protocol/records/reward_records.h"
#include "protocol/records/social_records.h"

// A produce course, from its start through lessons and lives to its result.
namespace kelm {

KELM_ITEM(quest_occur_r, QuestOccurR, 3002, "クエスト発生", (List<QuestDataP>, quest_list));
KELM_ITEM(quest_remove_r, QuestRemoveR, 3003, "クエスト削除", (List<u32>, quest_id_list));
KELM_ITEM(quest_buff_insert_r, QuestBuffInsertR, 3004, "クエストバフ追加", (List<u32>, quest_buff_id_list));
KELM_ITEM(quest_buff_remove_r, QuestBuffRemoveR, 3005, "クエストバフ削除", (List<u32>, quest_buff_id_list));
/// Replaces the course's state; every request below that changes it is answered with this push.
KELM_ITEM(quest_lesson_data_r, QuestLessonDataR, 3022, "レッスンデータ", (LessonDataP, lesson_data));

/// Starts a course. Both supporter ids are 0 when there is none.
KELM_REQUEST(quest_receive, QuestReceive, 3010, "クエスト受注|クエストチェック", (u32, quest_id),
             (u64, support_user_id), (u64, support_card_uniqid));
KELM_REQUEST(quest_set_lesson_policy, QuestSetLessonPolicy, 3012, "レッスン方針設定",
             (LESSON_POLICY_TYPE, lesson_policy_type, LessonPolicyType), (u8, hot_flag));
KELM_REQUEST(quest_lesson, QuestLesson, 3020, "クエストレッスン");
KELM_REQUEST(quest_lesson_change, QuestLessonChange, 3023, "クエストレッスン変更", (u8, member_index),
             (u32, lesson_id));
KELM_REQUEST(quest_lesson_rest, QuestLessonRest, 3025, "クエストレッスン休憩");
KELM_REQUEST(quest_lesson_condition_adjust, QuestLessonConditionAdjust, 3027,
             "クエストレッスンコンディション調整");
KELM_REQUEST(quest_lesson_all, QuestLessonAll, 3029, "クエスト全体レッスン", (u32, lesson_id));
KELM_REQUEST(quest_lesson_chara_event, QuestLessonCharaEvent, 3031, "キャライベント", (u8, select_num));
KELM_REQUEST(quest_lesson_guest_event, QuestLessonGuestEvent, 3033, "ゲストイベント");
KELM_ITEM(quest_lesson_event_info_r, QuestLessonEventInfoR, 3035, "レッスンイベント情報",
          (LessonEventDataP, lesson_event_data));

KELM_REQUEST(quest_live_rehearsal, QuestLiveRehearsal, 3100, "ライブリハーサル", (u32, live_id));
KELM_REQUEST(quest_live_start, QuestLiveStart, 3102, "ライブ開始", (u32, live_id), (u32, music_id),
             (List<u64>, buff_item_uniqid_list));
KELM_REQUEST(quest_live_end, QuestLiveEnd, 3104, "ライブ終了", (u32, score), (u8, is_clear),
             (string, json_live_data));
KELM_QUERY(quest_live_skip, QuestLiveSkip, 3106, "ライブスキップ",
           KELM_SENDS((u32, live_id), (u32, music_id)),
           KELM_GETS((LIVE_RESULT_TYPE, live_result, LiveResultType)));
/// Comes with the end and with the skip of a live.
KELM_ITEM(quest_live_result_info_r, QuestLiveResultInfoR, 3108, "ライブ結果情報",
          (LiveResultDataP, live_result_data));
/// Comes with a skip.
KELM_ITEM(quest_live_score_info_r, QuestLiveScoreInfoR, 3109, "ライブスコア情報",
          (ScoreDataP, user_score_data), (ScoreDataP, rival_score_data));
KELM_REQUEST(quest_continue, QuestContinue, 3220, "コンティニュー");
KELM_REQUEST(quest_continue_buff, QuestContinueBuff, 3222, "コンティニューバフ", (u32, continue_buff_id));

KELM_REQUEST(quest_result, QuestResult, 3200, "クエスト結果", (u8, is_clear));
KELM_ITEM(quest_result_info_r, QuestResultInfoR, 3202, "クエスト結果情報", (u32, exp), (u32, coin),
          (u32, card_exp), (u32, dear), (u32, fan_number), (StarDataP, star_data),
          (List<RewardItemDataP>, item_list), (List<RewardCardDataP>, card_list), (u8, clear_flag),
          (u8, mission1_clear_flag), (u8, mission2_clear_flag), (u8, mission3_clear_flag));
KELM_REQUEST(quest_suspend_delete, QuestSuspendDelete, 3210, "クエスト中断データ削除");

KELM_REQUEST(quest_get_banner_list, QuestGetBannerList, 3230, "バナー一覧取得");
KELM_ITEM(quest_get_banner_list_info_r, QuestGetBannerListInfoR, 3232, "バナー一覧取得",
          (List<BannerDataP>, banner_list));

} // namespace kelm
