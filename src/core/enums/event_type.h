#pragma once

#include "base/enum.h"

namespace kelm {

/// What is played in an event.
KELM_ENUM(EVENT_TYPE, NONE, QUEST, LIVE, COOP_LIVE);
KELM_ENUM_COMMENTS(EVENT_TYPE, "なし", "クエスト", "ライブ", "協力ライブ");

} // namespace kelm
