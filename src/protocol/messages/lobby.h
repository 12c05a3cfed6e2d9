#pragma once

#include "core/enums/room_guidance_type.h"
#include "protocol/message.h"
#include "protocol/records/room_records.h"

// The way into the real-time link. Every `server_url` is "host:port".
namespace kelm {

KELM_QUERY(multiplay_check_status, MultiplayCheckStatus, 30200, "マルチプレイ状態確認", KELM_SENDS(),
           KELM_GETS((u8, coop_close), (u8, rank_battle_close), (u8, free_battle_close),
                     (u8, player_id_battle_close)));
KELM_QUERY(matching_get_server_info, MatchingGetServerInfo, 30000, "マッチング接続先サーバー情報取得",
           KELM_SENDS(), KELM_GETS((string, server_url)));
KELM_QUERY(room_search, RoomSearch, 30010, "ルーム検索",
           KELM_SENDS((u32, live_id), (ROOM_GUIDANCE_TYPE, room_guidance_type, RoomGuidanceType),
                      (string, owner_name)),
           KELM_GETS((List<RoomSummaryDataP>, room_list)));
KELM_QUERY(room_search_player_id, RoomSearchPlayerId, 30020, "ゲームID限定対戦ルーム検索",
           KELM_SENDS((string, player_id)), KELM_GETS((u32, room_id), (string, server_url)));
KELM_REQUEST(coop_live_get_list, CoopLiveGetList, 30100, "協力ライブ一覧取得");
KELM_ITEM(coop_live_get_list_info_r, CoopLiveGetListInfoR, 30102, "協力ライブ一覧取得",
          (List<u32>, live_id_list));

} // namespace kelm
