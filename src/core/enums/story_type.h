#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The kind of a story.
KELM_ENUM(STORY_TYPE, NONE, MAIN, MEMORIAL, CHARA, EVENT, SIZEOF);
KELM_ENUM_COMMENTS(STORY_TYPE, "不明", "メイン", "メモリアル", "キャラクター", "イベント");
using StoryTypeUtils = SizeofEnumUtils<STORY_TYPE>;
using StoryTypeComparer = EnumComparer<STORY_TYPE>;

} // namespace kelm
