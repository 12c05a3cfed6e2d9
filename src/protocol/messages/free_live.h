#pragma once

#include "protocol/message.h"
#include "protocol/records/album_records.h"
#include "protocol/records/card_records.h"
#include "protocol/records/social_records.h"

// Free lives, and free battles against stored opponents.
namespace kelm {

KELM_ITEM(free_live_music_insert_r, FreeLiveMusicInsertR, 16000, "楽曲追加", (List<MusicDataP>, music_list));
KELM_ITEM(free_live_music_update_r, FreeLiveMusicUpdateR, 16001, "楽曲更新", (List<MusicDataP>, music_list));
KELM_ITEM(free_live_stage_insert_r, FreeLiveStageInsertR, 16002, "ステージ追加",
          (List<StageDataP>, stage_list));

KELM_REQUEST(free_live_start, FreeLiveStart, 16010, "フリーライブ開始", (u32, music_id), (u32, stage_id));
/// Also sent after a ten-idol live, which has no start request.
KELM_REQUEST(free_live_clear, FreeLiveClear, 16020, "フリーライブクリア");

KELM_REQUEST(free_live_battle_get_point, FreeLiveBattleGetPoint, 16100, "フリーライブバトルポイント取得");
KELM_ITEM(free_live_battle_get_point_info_r, FreeLiveBattleGetPointInfoR, 16102,
          "フリーライブバトルポイント取得", (u16, free_live_battle_point));
KELM_REQUEST(free_live_battle_get_user, FreeLiveBattleGetUser, 16103, "フリーライブバトル相手取得");
KELM_ITEM(free_live_battle_get_user_info_r, FreeLiveBattleGetUserInfoR, 16105, "フリーライブバトル相手取得",
          (List<FreeLiveBattleUserDataP>, battle_user_list));
KELM_REQUEST(free_live_battle_start, FreeLiveBattleStart, 16110, "フリーライブバトル開始", (u32, music_id),
             (u32, stage_id), (u64, battle_user_id));
KELM_ITEM(free_live_battle_start_info_r, FreeLiveBattleStartInfoR, 16112, "フリーライブバトル開始",
          (List<MasterSkillDataP>, active_master_skill_list),
          (List<MasterSkillDataP>, battle_user_active_master_skill_list));
KELM_REQUEST(free_live_battle_end, FreeLiveBattleEnd, 16120, "フリーライブバトル終了");
KELM_ITEM(free_live_battle_end_info_r, FreeLiveBattleEndInfoR, 16122, "フリーライブバトル結果",
          (u32, friend_point));

} // namespace kelm
