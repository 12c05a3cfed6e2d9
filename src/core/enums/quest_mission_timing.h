#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// When a quest mission is judged.
KELM_ENUM(QUEST_MISSION_TIMING, NONE, TURN, LIVE_COUNT, LIVE_END, QUEST_END, SIZEOF);
KELM_ENUM_COMMENTS(QUEST_MISSION_TIMING, "なし", "ターン数", "ライブ回数", "ライブ終了時", "クエスト終了時");
using QuestMissionTimingUtils = SizeofEnumUtils<QUEST_MISSION_TIMING>;
using QuestMissionTimingComparer = EnumComparer<QUEST_MISSION_TIMING>;

} // namespace kelm
