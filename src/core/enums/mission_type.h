#pragma once

#include "base/enum.h"

namespace kelm {

/// The kind of a mission, and its tab in the mission menu.
KELM_ENUM(MISSION_TYPE, NONE, NORMAL, EVENT, DAILY, WEEKLY, TITLE, LOG, BEGINNER);
KELM_ENUM_COMMENTS(MISSION_TYPE, "なし", "ノーマル", "イベント", "デイリー", "ウィークリー", "称号",
                   "達成値ログ", "ビギナー");

using MissionTypeUtils = EnumUtils<MISSION_TYPE>;
using MissionTypeComparer = EnumComparer<MISSION_TYPE>;

} // namespace kelm
