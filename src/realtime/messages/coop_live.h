/*
 * Declares the messages of a co-op live: start, loading, moves, end and result. Players send their
 * own moves, and the host has further requests for the other seats and the rival. Notifies about
 * the team's moves name a position rather than a user, and the rival's moves have notifies of
 * their own, so a handler can tell the two sides apart. Replies take the id after their request's,
 * so 3000 is answered by 3001 and the start notify is 3002.
 */
#pragma once

#include "base/shared_value.h"
#include "core/enums/param_type.h"
#include "core/enums/position_type.h"
#include "protocol/records/card_records.h"
#include "protocol/records/player_records.h"
#include "protocol/records/reward_records.h"
#include "protocol/records/room_records.h"
#include "realtime/message.h"

// A co-op live. A move takes effect, for its sender too, when its notify arrives. A copy of the result
// information shares its stars with the source, and a copy of an appeal notify its appeal.
namespace kelm {

KELM_ROOM_REQUEST(coop_live_start, CoopLiveStart, 3000, "協力ライブ開始");
KELM_ROOM_ITEM(coop_live_start_notify, CoopLiveStartNotify, 3002, "協力ライブ開始",
               (List<MasterSkillDataP>, active_master_skill_list), (u32, appeal_timing_pattern_id));
KELM_ROOM_REQUEST(coop_live_load_complete, CoopLiveLoadComplete, 3003, "協力ライブ読込完了");
KELM_ROOM_ITEM(coop_live_load_complete_notify, CoopLiveLoadCompleteNotify, 3005, "協力ライブ読込完了",
               (u64, host_user_id), (List<u64>, user_id_list));
// Can move the host role during the live, so a client that took the host from the load notify must
// update it here.
KELM_ROOM_ITEM(coop_live_change_host_notify, CoopLiveChangeHostNotify, 3070, "協力ライブホスト変更",
               (u64, user_id));

// Has no position, because the sender speaks for her own seat; compare the computer's request
// below, which must name one.
KELM_ROOM_REQUEST(coop_live_change_target, CoopLiveChangeTarget, 3010, "協力ライブターゲット変更",
                  (PARAM_TYPE, target, (Target)));
// The position lets this one record describe any seat of the team.
KELM_ROOM_ITEM(coop_live_change_target_notify, CoopLiveChangeTargetNotify, 3012, "協力ライブターゲット変更",
               (POSITION_TYPE, position_type, PositionType), (PARAM_TYPE, target, ParamType));
KELM_ROOM_REQUEST(coop_live_use_appeal, CoopLiveUseAppeal, 3020, "協力ライブアピール使用",
                  (LiveAppealDataP, live_appeal_data));
KELM_ROOM_ITEM(coop_live_use_appeal_notify, CoopLiveUseAppealNotify, 3022, "協力ライブアピール使用",
               (POSITION_TYPE, position_type, PositionType),
               (SharedValue<LiveAppealDataP>, live_appeal_data));

// Only the host speaks for the computer's seats, the rival and the voltage.
KELM_ROOM_REQUEST(coop_live_update_voltage_rate, CoopLiveUpdateVoltageRate, 3023,
                  "協力ライブボルテージレート更新", (VoltageRateDataP, voltage_rate_data));
// Sends the position along with the target, since one host may speak for several seats.
KELM_ROOM_REQUEST(coop_live_cpu_change_target, CoopLiveCpuChangeTarget, 3030, "協力ライブCPUターゲット変更",
                  (POSITION_TYPE, position_type, (PositionType)), (PARAM_TYPE, target, (Target)));
KELM_ROOM_REQUEST(coop_live_cpu_use_appeal, CoopLiveCpuUseAppeal, 3040, "協力ライブCPUアピール使用",
                  (POSITION_TYPE, position_type, (PositionType)), (LiveAppealDataP, live_appeal_data));
// Has no position: the rival side has a single target. Its appeals do name a position.
KELM_ROOM_REQUEST(coop_live_rival_change_target, CoopLiveRivalChangeTarget, 3050,
                  "協力ライブライバルターゲット変更", (PARAM_TYPE, target, (Target)));
KELM_ROOM_ITEM(coop_live_rival_change_target_notify, CoopLiveRivalChangeTargetNotify, 3052,
               "協力ライブライバルターゲット変更", (PARAM_TYPE, target, ParamType));
KELM_ROOM_REQUEST(coop_live_rival_use_appeal, CoopLiveRivalUseAppeal, 3060, "協力ライブライバルアピール使用",
                  (POSITION_TYPE, position_type, (PositionType)), (LiveAppealDataP, live_appeal_data));
// Has the same fields as the team's appeal notify; the message type alone tells that the appeal is
// the rival's.
KELM_ROOM_ITEM(coop_live_rival_use_appeal_notify, CoopLiveRivalUseAppealNotify, 3062,
               "協力ライブライバルアピール使用", (POSITION_TYPE, position_type, PositionType),
               (SharedValue<LiveAppealDataP>, live_appeal_data));
// Uses the same record as the team's voltage update, so the choice of request decides whose rates
// are sent.
KELM_ROOM_REQUEST(coop_live_rival_update_voltage_rate, CoopLiveRivalUpdateVoltageRate, 3063,
                  "協力ライブライバルボルテージレート更新", (VoltageRateDataP, voltage_rate_data));

// Passes the live data as one string, not as a record whose fields are declared here.
KELM_ROOM_REQUEST(coop_live_end, CoopLiveEnd, 3080, "協力ライブ終了", (string, json_live_data));
KELM_ROOM_ITEM(coop_live_end_notify, CoopLiveEndNotify, 3082, "協力ライブ終了");
// The reply, 3101, is empty; the rewards follow in 3102.
KELM_ROOM_REQUEST(coop_live_result, CoopLiveResult, 3100, "協力ライブリザルト");
// `RecvLiveResultInfo` is built from this record in realtime/live_result_info.cpp and reads these
// fields by name, so a renamed field must be changed there too. It builds a new star record from
// the three star values instead of sharing this one.
KELM_ROOM_ITEM(coop_live_result_info_r, CoopLiveResultInfoR, 3102, "協力ライブリザルト", (u32, exp),
               (u32, coin), (u32, card_exp), (u32, dear), (u32, fan_number),
               (SharedValue<StarDataP>, star_data), (List<RewardItemDataP>, item_list),
               (List<RewardCardDataP>, card_list));
KELM_ROOM_REQUEST(coop_live_exit, CoopLiveExit, 3110, "協力ライブ退出");

} // namespace kelm
