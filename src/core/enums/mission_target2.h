#pragma once

#include "base/enum.h"

namespace kelm {

/// The second target of the server's mission rules.
KELM_ENUM(MISSION_TARGET2, NONE, LESSON, ALL_LIVE, NUMBER_OF_LIVE, MUSIC_LIVE, STAGE_LIVE, UNIT_MUSIC_LIVE,
          PRODUCE);
KELM_ENUM_COMMENTS(MISSION_TARGET2, "なし", "レッスン", "ライブすべて", "○回目のライブ", "指定楽曲のライブ",
                   "指定ステージのライブ", "指定ユニットの楽曲", "プロデュース");

using MissionTarget2Utils = EnumUtils<MISSION_TARGET2>;
using MissionTarget2Comparer = EnumComparer<MISSION_TARGET2>;

} // namespace kelm
