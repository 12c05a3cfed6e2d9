/*
 * Declares the messages of a co-op room: creating, joining and leaving it, readiness, card changes
 * and stamps. A member's action is a request with an empty reply, and the notify that goes with it
 * usually adds the user id so that receivers know whom it concerns. The reply sits one above the
 * request and the notify often one above that, as with 1040, 1041 and 1042 for the ready flag.
 */
#pragma once

#include "base/shared_value.h"
#include "protocol/records/card_records.h"
#include "protocol/records/room_records.h"
#include "realtime/message.h"

// A co-op room. Expiries are Unix times; under-card slots count from 1.
namespace kelm {

// The reply gives only the id and expiry, as the creator already has the settings she sent.
KELM_ROOM_QUERY(room_create, RoomCreate, 1000, "ルーム作成",
                KELM_SENDS((RoomSettingDataP, room_setting_data)),
                KELM_GETS((u32, room_id), (u32, room_expire)));
// The reply brings the whole room, settings and members included, which the joining player doesn't
// have yet.
KELM_ROOM_QUERY(room_join, RoomJoin, 1010, "ルーム参加", KELM_SENDS((u32, room_id), (string, password)),
                KELM_GETS((RoomDataP, room_data)));
// Carries a list of members, where the battle room's notify carries a single user.
KELM_ROOM_ITEM(room_join_notify, RoomJoinNotify, 1012, "ルーム参加", (List<RoomUserDataP>, user_list));
KELM_ROOM_REQUEST(room_leave, RoomLeave, 1013, "ルーム退出");
KELM_ROOM_ITEM(room_leave_notify, RoomLeaveNotify, 1015, "ルーム退出", (u64, user_id));
KELM_ROOM_ITEM(room_break_notify, RoomBreakNotify, 1016, "ルーム解散");
KELM_ROOM_REQUEST(room_kick, RoomKick, 1020, "ルーム追放", (u64, user_id));
/// Goes to the member who was removed.
KELM_ROOM_ITEM(room_kick_notify, RoomKickNotify, 1022, "ルーム追放");
KELM_ROOM_REQUEST(room_ready, RoomReady, 1040, "準備フラグ変更", (u8, ready_flag));
KELM_ROOM_ITEM(room_ready_notify, RoomReadyNotify, 1042, "準備フラグ変更", (u64, user_id), (u8, ready_flag));
// Replaces the expiry received on creating or joining the room. Its id lies far outside the range
// of the other room messages.
KELM_ROOM_ITEM(room_update_expire_notify, RoomUpdateExpireNotify, 9910, "ルーム有効日時更新",
               (u32, room_expire));

// Sends only the card's unique id; the notify carries the full card record.
KELM_ROOM_REQUEST(room_main_card_change, RoomMainCardChange, 1050, "メインカード変更", (u64, card_uniqid));
KELM_ROOM_ITEM(room_main_card_change_notify, RoomMainCardChangeNotify, 1052, "メインカード変更",
               (u64, user_id), (SharedValue<CardDataP>, card_data));
// Needs no card id because it acts on the main card, unlike the battle version. The whole costume
// is sent each time, not just the changed part.
KELM_ROOM_REQUEST(room_main_card_costume_change, RoomMainCardCostumeChange, 1053, "メインカード衣装変更",
                  (u32, costume_bodyid), (u32, costume_headid), (u32, costume_faceid), (u32, costume_backid),
                  (u8, costume_head_disp_flag), (u8, costume_face_disp_flag), (u8, costume_back_disp_flag));
KELM_ROOM_ITEM(room_main_card_costume_change_notify, RoomMainCardCostumeChangeNotify, 1055,
               "メインカード衣装変更", (u64, user_id), (u32, costume_bodyid), (u32, costume_headid),
               (u32, costume_faceid), (u32, costume_backid), (u8, costume_head_disp_flag),
               (u8, costume_face_disp_flag), (u8, costume_back_disp_flag));
KELM_ROOM_REQUEST(room_main_card_ability_change, RoomMainCardAbilityChange, 1056,
                  "メインカードアビリティ変更", (u32, ability_id1), (u32, ability_id2), (u32, ability_id3),
                  (u32, ability_id4));
KELM_ROOM_ITEM(room_main_card_ability_change_notify, RoomMainCardAbilityChangeNotify, 1058,
               "メインカードアビリティ変更", (u64, user_id), (u32, ability_id1), (u32, ability_id2),
               (u32, ability_id3), (u32, ability_id4));
// The slot numbers differ from the battle's: the first under card is slot 1 here but slot 5 in
// `battle_card_change`. Convert when sharing code between the two.
KELM_ROOM_REQUEST(room_under_card_change, RoomUnderCardChange, 1060, "アンダーカード変更", (u8, slot_num),
                  (u64, card_uniqid));
KELM_ROOM_ITEM(room_under_card_change_notify, RoomUnderCardChangeNotify, 1062, "アンダーカード変更",
               (u64, user_id), (u8, slot_num), (SharedValue<CardDataP>, card_data));
// Has only the slot, as there is no card left to describe. Its id directly follows the change
// notify's 1062.
KELM_ROOM_ITEM(room_under_card_remove_notify, RoomUnderCardRemoveNotify, 1063, "アンダーカード除外",
               (u64, user_id), (u8, slot_num));
// Updates the same total that `RoomPlayerSummaryDataP` holds, so a stored summary goes stale
// unless this is applied.
KELM_ROOM_ITEM(player_total_param_notify, PlayerTotalParamNotify, 1100, "総能力値更新通知", (u64, user_id),
               (u32, total_param));

/// Stamps serve lives and battles too.
KELM_ROOM_REQUEST(stamp, Stamp, 1500, "スタンプ送信", (u32, stamp_id));
// Names the sender by user id alone, so the receiver must look up her seat.
KELM_ROOM_ITEM(stamp_notify, StampNotify, 1502, "スタンプ通知", (u64, user_id), (u32, stamp_id));

} // namespace kelm
