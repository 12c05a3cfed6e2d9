#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// How far a search has come.
KELM_ENUM(MATCHING_STATUS, WAIT, PRE_MATCHING, MATCHING, SIZEOF);
KELM_ENUM_COMMENTS(MATCHING_STATUS, "待機中", "マッチング前(ルーム作成待ち)", "マッチング");
using MatchingStatusUtils = SizeofEnumUtils<MATCHING_STATUS>;
using MatchingStatusComparer = EnumComparer<MATCHING_STATUS>;

} // namespace kelm
