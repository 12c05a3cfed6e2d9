#pragma once

#include "base/enum.h"

namespace kelm {

/// The commands that a lesson turn can run.
KELM_ENUM(LESSON_COMMAND, NONE, TRAINING, CONDITION_ADJUST, REST, ALL);
KELM_ENUM_COMMENTS(LESSON_COMMAND, "なし", "トレーニング", "コンディション調整", "休憩", "全体レッスン");

} // namespace kelm
