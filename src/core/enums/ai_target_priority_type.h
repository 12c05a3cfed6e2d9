#pragma once

#include "base/enum.h"

namespace kelm {

/// How the automatic player chooses its target parameter.
KELM_ENUM(AI_TARGET_PRIORITY_TYPE, LOW_MOST, HIGH_MOST, ORDER, RANDOM);
KELM_ENUM_COMMENTS(AI_TARGET_PRIORITY_TYPE, "ゲージが少ない順", "ゲージが多い順", "順番", "ランダム");

using AiTargetPriorityTypeUtils = EnumUtils<AI_TARGET_PRIORITY_TYPE>;
using AiTargetPriorityTypeComparer = EnumComparer<AI_TARGET_PRIORITY_TYPE>;

} // namespace kelm
