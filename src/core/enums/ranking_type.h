/*
 * Lists the kinds of ranking with display texts matched by position, and helpers that leave SIZEOF
 * out.
 */
#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// What a ranking ranks.
KELM_ENUM(RANKING_TYPE, NONE, PRODUCER, CHARA_PRODUCER, ELECTION, SIZEOF);
KELM_ENUM_COMMENTS(RANKING_TYPE, "なし", "総合プロデューサーランキング", "アイドル別プロデューサーランキング",
                   "総選挙ランキング");

using RankingTypeUtils = SizeofEnumUtils<RANKING_TYPE>;
using RankingTypeComparer = EnumComparer<RANKING_TYPE>;

} // namespace kelm
