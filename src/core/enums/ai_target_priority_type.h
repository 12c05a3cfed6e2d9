#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// How the automatic player chooses its target parameter.
KELM_ENUM(AI_TARGET_PRIORITY_TYPE, LOW_MOST, HIGH_MOST, ORDER, RANDOM, SIZEOF);
KELM_ENUM_COMMENTS(AI_TARGET_PRIORITY_TYPE, "ゲージが少ない順", "ゲージが多い順", "順番", "ランダム");

using AiTargetPriorityTypeUtils = SizeofEnumUtils<AI_TARGET_PRIORITY_TYPE>;
using AiTargetPriorityTypeComparer = EnumComparer<AI_TARGET_PRIORITY_TYPE>;

} // namespace kelm
