#pragma once

#include "base/enum.h"

namespace kelm {

/// The lesson policy chosen for a course.
KELM_ENUM(LESSON_POLICY_TYPE, NONE, VOCAL_EMPHASIS, DANCE_EMPHASIS, STYLE_EMPHASIS, BALANCE_EMPHASIS);
KELM_ENUM_COMMENTS(LESSON_POLICY_TYPE, "なし", "ボーカル重視", "ダンス重視", "スタイル重視", "バランス重視");

} // namespace kelm
