#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// Who brings a lesson event about.
KELM_ENUM(LESSON_EVENT_TYPE, NONE, CHARA, GUEST, SIZEOF);
KELM_ENUM_COMMENTS(LESSON_EVENT_TYPE, "なし", "キャラクター", "ゲスト");
using LessonEventTypeUtils = SizeofEnumUtils<LESSON_EVENT_TYPE>;
using LessonEventTypeComparer = EnumComparer<LESSON_EVENT_TYPE>;

} // namespace kelm
