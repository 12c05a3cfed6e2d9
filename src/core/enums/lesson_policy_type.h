#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The lesson policy chosen for a course.
KELM_ENUM(LESSON_POLICY_TYPE, NONE, VOCAL_EMPHASIS, DANCE_EMPHASIS, STYLE_EMPHASIS, BALANCE_EMPHASIS, SIZEOF);
KELM_ENUM_COMMENTS(LESSON_POLICY_TYPE, "なし", "ボーカル重視", "ダンス重視", "スタイル重視", "バランス重視");
using LessonPolicyTypeUtils = SizeofEnumUtils<LESSON_POLICY_TYPE>;
using LessonPolicyTypeComparer = EnumComparer<LESSON_POLICY_TYPE>;

} // namespace kelm
