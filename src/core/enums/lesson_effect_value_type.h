#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The size of a lesson's effect or stamina use.
KELM_ENUM(LESSON_EFFECT_VALUE_TYPE, NONE, SMALL, MIDDLE, LARGE, SIZEOF);
KELM_ENUM_COMMENTS(LESSON_EFFECT_VALUE_TYPE, "なし", "小", "中", "大");
using LessonEffectValueTypeUtils = SizeofEnumUtils<LESSON_EFFECT_VALUE_TYPE>;
using LessonEffectValueTypeComparer = EnumComparer<LESSON_EFFECT_VALUE_TYPE>;

} // namespace kelm
