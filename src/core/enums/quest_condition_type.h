#pragma once

#include "base/enum.h"

namespace kelm {

/// The colour band of the idols' condition.
KELM_ENUM(QUEST_CONDITION_TYPE, NONE, GREEN, YELLOW, RED);
KELM_ENUM_COMMENTS(QUEST_CONDITION_TYPE, "不明", "緑", "黄", "赤");
using QuestConditionTypeUtils = EnumUtils<QUEST_CONDITION_TYPE>;
using QuestConditionTypeComparer = EnumComparer<QUEST_CONDITION_TYPE>;

} // namespace kelm
