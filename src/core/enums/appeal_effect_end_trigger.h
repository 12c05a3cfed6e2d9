#pragma once

#include "base/enum.h"

namespace kelm {

/// When an appeal effect ends.
KELM_ENUM(APPEAL_EFFECT_END_TRIGGER, NONE, PROMPT, TIMER, NEXT_APPEAL);
KELM_ENUM_COMMENTS(APPEAL_EFFECT_END_TRIGGER, "なし", "即時", "時間経過", "次のアピール使用");

using AppealEffectEndTriggerUtils = EnumUtils<APPEAL_EFFECT_END_TRIGGER>;
using AppealEffectEndTriggerComparer = EnumComparer<APPEAL_EFFECT_END_TRIGGER>;

} // namespace kelm
