/*
 * Enumerates the destinations reachable from a mission, with a display text for each.
 */
#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The screen that a mission's challenge button opens.
KELM_ENUM(MISSION_CHALLENGE_TYPE, NONE, COURSE_SELECT, IDOL, GACHA, FRIEND, SUB_MENU, EXPEDITION,
          MATCHING_TOP, ALBUM_TOP, ALBUM_VR, EVENT, SIZEOF);
// ALBUM_TOP and ALBUM_VR are separate destinations within the album. NONE reads 不明, "unknown", and
// not "none" as in MISSION_TYPE.
KELM_ENUM_COMMENTS(MISSION_CHALLENGE_TYPE, "不明", "コース選択", "アイドル", "ガチャ", "フレンド",
                   "サブメニュー", "遠征", "マッチングトップ", "アルバムトップ", "アルバムVR", "イベント");

using MissionChallengeTypeUtils = SizeofEnumUtils<MISSION_CHALLENGE_TYPE>;
using MissionChallengeTypeComparer = EnumComparer<MISSION_CHALLENGE_TYPE>;

} // namespace kelm
