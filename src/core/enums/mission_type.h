#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The kind of a mission, and its tab in the mission menu.
KELM_ENUM(MISSION_TYPE, NONE, NORMAL, EVENT, DAILY, WEEKLY, TITLE, LOG, BEGINNER, SIZEOF);
KELM_ENUM_COMMENTS(MISSION_TYPE, "なし", "ノーマル", "イベント", "デイリー", "ウィークリー", "称号",
                   "達成値ログ", "ビギナー");

using MissionTypeUtils = SizeofEnumUtils<MISSION_TYPE>;
using MissionTypeComparer = EnumComparer<MISSION_TYPE>;

} // namespace kelm
