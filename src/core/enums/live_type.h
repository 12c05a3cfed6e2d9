#pragma once

#include "base/enum.h"

namespace kelm {

/// The kind of a live.
KELM_ENUM(LIVE_TYPE, NONE, PRODUCE, FREE, BATTLE, COOP, NORMAL, EVENT);
KELM_ENUM_COMMENTS(LIVE_TYPE, "なし", "プロデュース", "フリー", "対戦", "協力", "通常", "イベント");
using LiveTypeUtils = EnumUtils<LIVE_TYPE>;
using LiveTypeComparer = EnumComparer<LIVE_TYPE>;

} // namespace kelm
