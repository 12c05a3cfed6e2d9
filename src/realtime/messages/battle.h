/*
 * Declares the messages of a two-player battle, from the search for an opponent through the room
 * and the live to the result. A request or query uses its written id for the request and the next
 * id for the reply, while an item uses its id as written. A new message must therefore leave room
 * for the replies around it. Matching hands over a room id, which the join sends back; in the room
 * the players change cards and report ready, and the start notify brings the data for the live.
 */
#pragma once

#include "core/enums/live_result_type.h"
#include "core/enums/param_type.h"
#include "core/enums/position_type.h"
#include "protocol/records/card_records.h"
#include "protocol/records/deck_records.h"
#include "protocol/records/room_records.h"
#include "realtime/message.h"

// A battle between two players: matching, the room and the live.
namespace kelm {

// The request is 2000 and its reply 2001, so the cancel can start at 2002. The reply has no
// fields; the opponent's room comes later in the matching notify.
KELM_ROOM_REQUEST(rank_battle_search, RankBattleSearch, 2000, "ランクマッチ対戦相手検索");
KELM_ROOM_REQUEST(rank_battle_search_cancel, RankBattleSearchCancel, 2002,
                  "ランクマッチ対戦相手検索キャンセル");
// Brings the room's expiry along with its id, which is why the join reply below has only the user
// data.
KELM_ROOM_ITEM(rank_battle_matching_notify, RankBattleMatchingNotify, 2004,
               "ランクマッチ対戦相手マッチング通知", (string, server_url), (u32, room_id), (u32, room_expire),
               (u8, is_host));
KELM_ROOM_QUERY(rank_battle_room_join, RankBattleRoomJoin, 2005, "ランクマッチルーム参加",
                KELM_SENDS((u32, room_id)), KELM_GETS((BattleUserDataP, user_data)));
KELM_ROOM_REQUEST(free_battle_search, FreeBattleSearch, 2010, "フリーマッチ対戦相手検索");
KELM_ROOM_REQUEST(free_battle_search_cancel, FreeBattleSearchCancel, 2012,
                  "フリーマッチ対戦相手検索キャンセル");
// Has the same fields as the ranked notify but is a type of its own, with its own events, so
// handlers must be registered for both.
KELM_ROOM_ITEM(free_battle_matching_notify, FreeBattleMatchingNotify, 2014,
               "フリーマッチ対戦相手マッチング通知", (string, server_url), (u32, room_id), (u32, room_expire),
               (u8, is_host));
KELM_ROOM_QUERY(free_battle_room_join, FreeBattleRoomJoin, 2015, "フリーマッチルーム参加",
                KELM_SENDS((u32, room_id)), KELM_GETS((BattleUserDataP, user_data)));
// Takes no fields. There is no matching step on this path, so the reply itself gives the creator
// the room id and expiry.
KELM_ROOM_QUERY(player_id_battle_room_create, PlayerIdBattleRoomCreate, 2020, "ゲームID限定対戦ルーム作成",
                KELM_SENDS(), KELM_GETS((u32, room_id), (u32, room_expire)));
// Returns the expiry as well, since the joining player has had no matching notify to learn it
// from.
KELM_ROOM_QUERY(player_id_battle_room_join, PlayerIdBattleRoomJoin, 2022, "ゲームID限定ルーム参加",
                KELM_SENDS((u32, room_id)), KELM_GETS((BattleUserDataP, user_data), (u32, room_expire)));
/// Tells the host who has joined.
KELM_ROOM_ITEM(battle_room_join_notify, BattleRoomJoinNotify, 2050, "対戦ルーム参加",
               (BattleUserDataP, user_data));

KELM_ROOM_REQUEST(battle_room_leave, BattleRoomLeave, 2100, "ルーム退出");
KELM_ROOM_ITEM(battle_room_leave_notify, BattleRoomLeaveNotify, 2102, "ルーム退出", (u64, user_id));
KELM_ROOM_ITEM(battle_room_break_notify, BattleRoomBreakNotify, 2103, "ルーム解散");
KELM_ROOM_REQUEST(battle_deck_change, BattleDeckChange, 2110, "デッキ変更", (u32, deck_num));
/// Slots 0 to 4 are the main cards in position order, 5 to 9 the under cards.
KELM_ROOM_REQUEST(battle_card_change, BattleCardChange, 2120, "対戦カード変更", (u8, slot_num),
                  (u64, card_uniqid));
// Names the card by its unique id and sends the full set of parts. Head, face and back have a
// display flag; the body has none.
KELM_ROOM_REQUEST(battle_card_costume_change, BattleCardCostumeChange, 2130, "対戦カード衣装変更",
                  (u64, card_uniqid), (u32, costume_bodyid), (u32, costume_headid), (u32, costume_faceid),
                  (u32, costume_backid), (u8, costume_head_disp_flag), (u8, costume_face_disp_flag),
                  (u8, costume_back_disp_flag));
KELM_ROOM_REQUEST(battle_card_ability_change, BattleCardAbilityChange, 2140, "対戦カードアビリティ変更",
                  (u64, card_uniqid), (u32, ability_id1), (u32, ability_id2), (u32, ability_id3),
                  (u32, ability_id4));
KELM_ROOM_REQUEST(battle_ready, BattleReady, 2200, "準備完了", (u8, ready_flag));
// Carries the flag alone, with no user id. The co-op room's ready notify does name the user.
KELM_ROOM_ITEM(battle_ready_notify, BattleReadyNotify, 2202, "準備完了or準備中", (u8, ready_flag));
// The two skill lists have the same type, so the compiler won't notice if they are swapped. The
// co-op start notify has neither the music and stage ids nor a card list.
KELM_ROOM_ITEM(battle_live_start_notify, BattleLiveStartNotify, 2203, "対戦ライブ開始", (u32, music_id),
               (u32, stage_id), (u32, appeal_timing_pattern_id),
               (List<BattleCardDataP>, battle_user_card_list),
               (List<MasterSkillDataP>, active_master_skill_list),
               (List<MasterSkillDataP>, battle_user_active_master_skill_list));

KELM_ROOM_REQUEST(battle_live_load_complete, BattleLiveLoadComplete, 2300, "対戦ライブ読込完了");
KELM_ROOM_ITEM(battle_live_load_complete_notify, BattleLiveLoadCompleteNotify, 2302, "対戦ライブ読込完了",
               (u64, host_user_id), (List<u64>, user_id_list));
/// A move takes effect, for its sender too, when its notify arrives.
KELM_ROOM_REQUEST(battle_live_change_target, BattleLiveChangeTarget, 2310, "対戦ライブターゲット変更",
                  (PARAM_TYPE, target, (Target)));
// Identifies the mover by user id, where the co-op notify uses a position. The enum tag is bare
// here but in parentheses in the request above; the other enum fields of requests and items follow
// the same split.
KELM_ROOM_ITEM(battle_live_change_target_notify, BattleLiveChangeTargetNotify, 2312,
               "対戦ライブターゲット変更", (u64, user_id), (PARAM_TYPE, target, ParamType));
KELM_ROOM_REQUEST(battle_live_use_appeal, BattleLiveUseAppeal, 2320, "対戦ライブアピール使用",
                  (POSITION_TYPE, position_type, (PositionType)), (LiveAppealDataP, live_appeal_data));
// The request holds its appeal by value, but this record holds it through a shared value, so a
// copied notify shares the appeal with its source.
KELM_ROOM_ITEM(battle_live_use_appeal_notify, BattleLiveUseAppealNotify, 2322, "対戦ライブアピール使用",
               (u64, user_id), (POSITION_TYPE, position_type, PositionType),
               (SharedValue<LiveAppealDataP>, live_appeal_data));
// Its id directly follows the appeal notify's 2322, and the reply takes 2324.
KELM_ROOM_REQUEST(battle_live_update_voltage_rate, BattleLiveUpdateVoltageRate, 2323,
                  "対戦ライブボルテージレート更新", (VoltageRateDataP, voltage_rate_data));
KELM_ROOM_REQUEST(battle_live_end, BattleLiveEnd, 2330, "対戦ライブ終了", (string, json_live_data));
KELM_ROOM_ITEM(battle_live_end_notify, BattleLiveEndNotify, 2332, "対戦ライブ終了");
// The reply, 2401, has no fields. The outcome arrives as a separate message, 2402.
KELM_ROOM_REQUEST(battle_live_result, BattleLiveResult, 2400, "対戦ライブリザルト");
// An item in spite of its `_r` ending, so its id is used as written and no request is generated
// for it. The point value is signed and can be negative; the medal count can't.
KELM_ROOM_ITEM(battle_live_result_info_r, BattleLiveResultInfoR, 2402, "対戦ライブリザルト",
               (LIVE_RESULT_TYPE, live_result, LiveResultType), (u32, battle_medal), (i32, battle_point));
KELM_ROOM_REQUEST(battle_live_exit, BattleLiveExit, 2410, "対戦ライブ退出");

} // namespace kelm
