#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// When the automatic player chooses its target parameter again.
KELM_ENUM(AI_TARGET_SELECT_TRIGGER_TYPE, VOLTAGE_CHANGED, TIMER, RANDOM_TIMER, SIZEOF);
KELM_ENUM_COMMENTS(AI_TARGET_SELECT_TRIGGER_TYPE, "ボルテージ変更時", "時間経過", "ランダム時間経過");

using AiTargetSelectTriggerTypeUtils = SizeofEnumUtils<AI_TARGET_SELECT_TRIGGER_TYPE>;
using AiTargetSelectTriggerTypeComparer = EnumComparer<AI_TARGET_SELECT_TRIGGER_TYPE>;

} // namespace kelm
