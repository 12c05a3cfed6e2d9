#pragma once

#include "base/enum.h"

namespace kelm {

/// The kind of a gacha.
KELM_ENUM(GACHA_TYPE, NONE, NORMAL, PREMIUM, EVENT);
KELM_ENUM_COMMENTS(GACHA_TYPE, "不明", "通常", "プレミアム", "イベント");

} // namespace kelm
