#pragma once

#include "base/enum.h"

namespace kelm {

/// Whom a search may match.
KELM_ENUM(MATCHING_CONDITION_TYPE, NONE, SAME_RANK, FRIEND);
KELM_ENUM_COMMENTS(MATCHING_CONDITION_TYPE, "条件無し", "同ランク帯", "フレンド");
using MatchingConditionTypeUtils = EnumUtils<MATCHING_CONDITION_TYPE>;
using MatchingConditionTypeComparer = EnumComparer<MATCHING_CONDITION_TYPE>;

} // namespace kelm
