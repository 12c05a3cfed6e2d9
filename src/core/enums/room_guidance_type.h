#pragma once

#include "base/enum.h"

namespace kelm {

/// The play style that a co-op room declares.
KELM_ENUM(ROOM_GUIDANCE_TYPE, NONE, ENJOY, GACHI, ROOKIE);
KELM_ENUM_COMMENTS(ROOM_GUIDANCE_TYPE, "条件無し", "みんなで楽しく", "ガチプレイ", "初心者歓迎");
using RoomGuidanceTypeUtils = EnumUtils<ROOM_GUIDANCE_TYPE>;
using RoomGuidanceTypeComparer = EnumComparer<ROOM_GUIDANCE_TYPE>;

} // namespace kelm
