#pragma once

#include "base/enum.h"

namespace kelm {

/// The menu of a lesson.
KELM_ENUM(LESSON_MENU_TYPE, NONE, VOCAL, HARD_VOCAL, DANCE, HARD_DANCE, STYLE, HARD_STYLE, MIX, HARD_MIX);
KELM_ENUM_COMMENTS(LESSON_MENU_TYPE, "なし", "ボーカルレッスン", "ハードボーカルレッスン", "ダンスレッスン",
                   "ハードダンスレッスン", "スタイルレッスン", "ハードスタイルレッスン", "ミックスレッスン",
                   "ハードミックスレッスン");

} // namespace kelm
