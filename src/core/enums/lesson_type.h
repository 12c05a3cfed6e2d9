/*
 * Lists lesson kinds with their display texts.
 */
#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// What a lesson trains.
KELM_ENUM(LESSON_TYPE, NONE, VOCAL, DANCE, STYLE, ALL, NORMAL, SPECIAL, SIZEOF);
// VOCAL to ALL name what is trained, while NORMAL and SPECIAL name a grade of lesson.
KELM_ENUM_COMMENTS(LESSON_TYPE, "不明", "ボーカル", "ダンス", "スタイル", "全体", "通常", "特別");
using LessonTypeUtils = SizeofEnumUtils<LESSON_TYPE>;
using LessonTypeComparer = EnumComparer<LESSON_TYPE>;

} // namespace kelm
