#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The mode that a room plays.
KELM_ENUM(MULTI_ROOM_TYPE, NONE, COOP, FREE_BATTLE, RANK_BATTLE, ID_BATTLE, SIZEOF);
KELM_ENUM_COMMENTS(MULTI_ROOM_TYPE, "なし", "協力プレイ", "フリー対戦", "ランク対戦", "ゲームID対戦");
using MultiRoomTypeUtils = SizeofEnumUtils<MULTI_ROOM_TYPE>;
using MultiRoomTypeComparer = EnumComparer<MULTI_ROOM_TYPE>;

} // namespace kelm
