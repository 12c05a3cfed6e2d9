#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// Whom a co-op room is meant for; rooms name no audience yet.
KELM_ENUM(ROOM_TARGET_TYPE, NONE, SIZEOF);
KELM_ENUM_COMMENTS(ROOM_TARGET_TYPE, "なし");
using RoomTargetTypeUtils = SizeofEnumUtils<ROOM_TARGET_TYPE>;
using RoomTargetTypeComparer = EnumComparer<ROOM_TARGET_TYPE>;

} // namespace kelm
