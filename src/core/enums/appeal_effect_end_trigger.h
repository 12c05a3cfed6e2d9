/*
 * Numbers the ways an effect ends; NONE, at zero, is distinct from PROMPT, which ends it at once.
 */
#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// When an appeal effect ends.
KELM_ENUM(APPEAL_EFFECT_END_TRIGGER, NONE, PROMPT, TIMER, NEXT_APPEAL, SIZEOF);
// TIMER ends by elapsed time, NEXT_APPEAL by use.
KELM_ENUM_COMMENTS(APPEAL_EFFECT_END_TRIGGER, "なし", "即時", "時間経過", "次のアピール使用");

using AppealEffectEndTriggerUtils = SizeofEnumUtils<APPEAL_EFFECT_END_TRIGGER>;
using AppealEffectEndTriggerComparer = EnumComparer<APPEAL_EFFECT_END_TRIGGER>;

} // namespace kelm
