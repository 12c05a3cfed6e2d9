#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The colour band of the idols' condition.
KELM_ENUM(QUEST_CONDITION_TYPE, NONE, GREEN, YELLOW, RED, SIZEOF);
KELM_ENUM_COMMENTS(QUEST_CONDITION_TYPE, "不明", "緑", "黄", "赤");
using QuestConditionTypeUtils = SizeofEnumUtils<QUEST_CONDITION_TYPE>;
using QuestConditionTypeComparer = EnumComparer<QUEST_CONDITION_TYPE>;

} // namespace kelm
