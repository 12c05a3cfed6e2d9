#pragma once

#include "base/fields.h"
#include "base/list.h"
#include "base/shared_value.h"
#include "core/enums/position_type.h"
#include "core/enums/room_guidance_type.h"
#include "protocol/records/deck_records.h"
#include "protocol/records/player_records.h"

namespace kelm {

/// An empty password leaves the room open.
KELM_RECORD(RoomSettingDataP, (u32, live_id, "li"),
            (ROOM_GUIDANCE_TYPE, room_guidance_type, "rgt", RoomGuidanceType), (string, password, "p"),
            (string, comment, "c"));

/// A room as the room list shows it. A copy shares its settings.
KELM_RECORD(RoomSummaryDataP, (u32, room_id, "ri"), (SharedValue<RoomSettingDataP>, room_setting_data, "rsd"),
            (u8, password_flag, "pf"), (string, player_name, "pn"), (u16, player_level, "pl"),
            (u32, player_title_id, "pt"), (u32, favorite_chara_id, "fci"), (u8, user_num, "un"),
            (string, server_url, "su"));

KELM_RECORD(RoomPlayerSummaryDataP, (u64, user_id, "u"), (string, name, "n"), (u16, level, "l"),
            (u32, title_id, "ti"), (u32, favorite_chara_id, "fci"), (u32, total_param, "tp"),
            (string, free_comment, "fc"));

/// What the others in a room see of a producer, made from her record in this one place.
RoomPlayerSummaryDataP RoomPlayerSummaryOf(const PlayerDataP& player);

/// A member of a room. A copy shares her summary and deck.
KELM_RECORD(RoomUserDataP, (POSITION_TYPE, position_type, "pt", PositionType),
            (SharedValue<RoomPlayerSummaryDataP>, player_summary_data, "p"),
            (SharedValue<DeckDataP>, deck_data, "d"), (u8, ready_flag, "r"));

/// A copy shares the settings and copies each member.
KELM_RECORD(RoomDataP, (u32, room_id, "ri"), (SharedValue<RoomSettingDataP>, room_setting_data, "rsd"),
            (List<RoomUserDataP>, user_list, "ul"), (u32, expire, "e"));

/// A copy shares the summary and the battle record.
KELM_RECORD(BattleUserDataP, (SharedValue<RoomPlayerSummaryDataP>, player_summary_data, "p"),
            (SharedValue<MultiBattleDataP>, multi_battle_data, "mbd"), (u8, ready_flag, "r"));

/// One move of a shared live; appeal id 0 is a normal appeal.
KELM_RECORD(LiveAppealDataP, (u32, live_appeal_id, "lai"), (u32, vocal_score, "vs"), (u32, dance_score, "ds"),
            (u32, style_score, "ss"), (u32, stun, "st"), (u32, sp, "sp"), (u8, counter_flag, "cf"),
            (u8, is_appeal_timing, "iat"));

KELM_RECORD(VoltageRateDataP, (u32, vocal_rate, "vr"), (u32, dance_rate, "dr"), (u32, style_rate, "sr"));

} // namespace kelm
