/*
 * Declares the messages that serve the link itself rather than a room: two error notices, the
 * request that introduces the player, the ping with its reply, and two debugging requests, under
 * fixed ids.
 */
#pragma once

#include "realtime/message.h"

// The messages of the link itself.
namespace kelm {

KELM_ROOM_ERROR_ITEM(error_notify, ErrorNotify, 1, "汎用エラー");
KELM_ROOM_ERROR_ITEM(undefined_notify, UndefinedNotify, 2, "未定義エラー");

KELM_ROOM_REQUEST(connect, Connect, 100, "マッチングサーバー接続", (u64, user_id), (string, session_id),
                  (List<u32>, cache_music_id_list), (List<u32>, cache_stage_id_list));
KELM_ROOM_QUERY(ping, Ping, 20, "定期通信", KELM_SENDS(), KELM_GETS((string, server_utc)));

KELM_ROOM_REQUEST(cheat_command, CheatCommand, 500, "チートコマンド", (string, command),
                  (List<string>, args));
KELM_ROOM_REQUEST(debug_room_display, DebugRoomDisplay, 9900, "ルーム全表示");

} // namespace kelm
