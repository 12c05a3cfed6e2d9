#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// What is played in an event.
KELM_ENUM(EVENT_TYPE, NONE, QUEST, LIVE, COOP_LIVE, SIZEOF);
KELM_ENUM_COMMENTS(EVENT_TYPE, "なし", "クエスト", "ライブ", "協力ライブ");
using EventTypeUtils = SizeofEnumUtils<EVENT_TYPE>;
using EventTypeComparer = EnumComparer<EVENT_TYPE>;

} // namespace kelm
