#pragma once

#include "base/enum.h"

namespace kelm {

/// The size of a lesson's effect or stamina use.
KELM_ENUM(LESSON_EFFECT_VALUE_TYPE, NONE, SMALL, MIDDLE, LARGE);
KELM_ENUM_COMMENTS(LESSON_EFFECT_VALUE_TYPE, "なし", "小", "中", "大");

} // namespace kelm
