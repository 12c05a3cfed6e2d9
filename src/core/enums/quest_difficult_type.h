#pragma once

#include "base/enum.h"

namespace kelm {

/// The difficulty of a quest or a co-op live.
KELM_ENUM(QUEST_DIFFICULT_TYPE, EASY, NORMAL, HARD);
KELM_ENUM_COMMENTS(QUEST_DIFFICULT_TYPE, "初級", "中級", "上級");
using QuestDifficultTypeUtils = EnumUtils<QUEST_DIFFICULT_TYPE>;
using QuestDifficultTypeComparer = EnumComparer<QUEST_DIFFICULT_TYPE>;

} // namespace kelm
