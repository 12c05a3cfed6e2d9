#pragma once

#include "base/enum.h"

namespace kelm {

/// The slot that a costume piece is worn in.
KELM_ENUM(COSTUME_TYPE, NONE, BODY, HEAD, FACE, BACK);
KELM_ENUM_COMMENTS(COSTUME_TYPE, "不明", "ボディ", "ヘッド", "フェイス", "バック");
using CostumeTypeUtils = EnumUtils<COSTUME_TYPE>;
using CostumeTypeComparer = EnumComparer<COSTUME_TYPE>;

} // namespace kelm
