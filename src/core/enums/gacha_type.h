#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The kind of a gacha.
KELM_ENUM(GACHA_TYPE, NONE, NORMAL, PREMIUM, EVENT, SIZEOF);
KELM_ENUM_COMMENTS(GACHA_TYPE, "不明", "通常", "プレミアム", "イベント");
using GachaTypeUtils = SizeofEnumUtils<GACHA_TYPE>;
using GachaTypeComparer = EnumComparer<GACHA_TYPE>;

} // namespace kelm
