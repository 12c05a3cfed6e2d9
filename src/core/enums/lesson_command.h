#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The commands that a lesson turn can run.
KELM_ENUM(LESSON_COMMAND, NONE, TRAINING, CONDITION_ADJUST, REST, ALL, SIZEOF);
KELM_ENUM_COMMENTS(LESSON_COMMAND, "なし", "トレーニング", "コンディション調整", "休憩", "全体レッスン");
using LessonCommandUtils = SizeofEnumUtils<LESSON_COMMAND>;
using LessonCommandComparer = EnumComparer<LESSON_COMMAND>;

} // namespace kelm
