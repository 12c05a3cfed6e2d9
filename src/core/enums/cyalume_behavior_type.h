/*
 * Numbers the audience's moves. Zero is HIGHER_FAST, so the ordinary wave has to be set as NORMAL,
 * 7.
 */
#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// How the audience waves its glow sticks.
KELM_ENUM(CYALUME_BEHAVIOR_TYPE, HIGHER_FAST, HIGHER_SLOW, ROLLING_FAST, KECAK, HI, PPPH, WHO2, NORMAL,
          ENDKECAK, SIZEOF);
// ENDKECAK's text marks the end of a KECAK.
KELM_ENUM_COMMENTS(CYALUME_BEHAVIOR_TYPE, "位置高め、高速で振る", "位置高め、ゆっくり振る", "高速で振り回す",
                   "ケチャ", "ハイ！", "パン！パパン！フー！", "フフー！", "通常", "ケチャ終わり");
using CyalumeBehaviorTypeUtils = SizeofEnumUtils<CYALUME_BEHAVIOR_TYPE>;
using CyalumeBehaviorTypeComparer = EnumComparer<CYALUME_BEHAVIOR_TYPE>;

} // namespace kelm
