#pragma once

#include "base/enum.h"

namespace kelm {

/// The kind of a story.
KELM_ENUM(STORY_TYPE, NONE, MAIN, MEMORIAL, CHARA, EVENT);
KELM_ENUM_COMMENTS(STORY_TYPE, "不明", "メイン", "メモリアル", "キャラクター", "イベント");
using StoryTypeUtils = EnumUtils<STORY_TYPE>;
using StoryTypeComparer = EnumComparer<STORY_TYPE>;

} // namespace kelm
