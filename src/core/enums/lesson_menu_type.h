/*
 * Lists the lesson menus in pairs, a normal one followed by its hard form.
 */
#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The menu of a lesson.
KELM_ENUM(LESSON_MENU_TYPE, NONE, VOCAL, HARD_VOCAL, DANCE, HARD_DANCE, STYLE, HARD_STYLE, MIX, HARD_MIX,
          SIZEOF);
// A hard menu is its normal one plus 1, as with DANCE 3 and HARD_DANCE 4; keep new pairs adjacent.
KELM_ENUM_COMMENTS(LESSON_MENU_TYPE, "なし", "ボーカルレッスン", "ハードボーカルレッスン", "ダンスレッスン",
                   "ハードダンスレッスン", "スタイルレッスン", "ハードスタイルレッスン", "ミックスレッスン",
                   "ハードミックスレッスン");
using LessonMenuTypeUtils = SizeofEnumUtils<LESSON_MENU_TYPE>;
using LessonMenuTypeComparer = EnumComparer<LESSON_MENU_TYPE>;

} // namespace kelm
