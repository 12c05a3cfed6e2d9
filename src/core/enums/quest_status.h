#pragma once

#include "base/enum.h"

namespace kelm {

/// The state of a quest as the server holds it.
KELM_ENUM(QUEST_STATUS, NONE, OCCUR, CLEAR, STANDBY);
KELM_ENUM_COMMENTS(QUEST_STATUS, "不明", "発生", "クリア", "スタンバイ");

using QuestStatusUtils = EnumUtils<QUEST_STATUS>;
using QuestStatusComparer = EnumComparer<QUEST_STATUS>;

} // namespace kelm
