#pragma once

#include "base/enum.h"

namespace kelm {

/// Who brings a lesson event about.
KELM_ENUM(LESSON_EVENT_TYPE, NONE, CHARA, GUEST);
KELM_ENUM_COMMENTS(LESSON_EVENT_TYPE, "なし", "キャラクター", "ゲスト");

} // namespace kelm
