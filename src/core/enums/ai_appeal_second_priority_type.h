#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The automatic player's second filter on its hand.
KELM_ENUM(AI_APPEAL_SECOND_PRIORITY_TYPE, RIGHT_MOST, LEFT_MOST, VOCAL, DANCE, STYLE, RANDOM, SIZEOF);
KELM_ENUM_COMMENTS(AI_APPEAL_SECOND_PRIORITY_TYPE, "右優先", "左優先", "ボーカル優先", "ダンス優先",
                   "スタイル優先", "ランダム");

using AiAppealSecondPriorityTypeUtils = SizeofEnumUtils<AI_APPEAL_SECOND_PRIORITY_TYPE>;
using AiAppealSecondPriorityTypeComparer = EnumComparer<AI_APPEAL_SECOND_PRIORITY_TYPE>;

} // namespace kelm
