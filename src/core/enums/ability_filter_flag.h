#pragma once

#include "base/enum.h"

namespace kelm {

/// The groups that an ability is listed under.
KELM_ENUM(ABILITY_FILTER_FLAG, NONE, VOCAL, DANCE, STYLE, UNATTRIBUTE, APPEAL, UP, DOWN, SPECIAL);
KELM_ENUM_COMMENTS(ABILITY_FILTER_FLAG, "無効", "ボーカル", "ダンス", "スタイル", "無属性", "アピール系",
                   "アップ系", "ダウン系", "特殊系");

using AbilityFilterFlagUtils = EnumUtils<ABILITY_FILTER_FLAG>;
using AbilityFilterFlagComparer = EnumComparer<ABILITY_FILTER_FLAG>;

} // namespace kelm
