#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The motions of a 3D idol outside lives.
KELM_ENUM(IDOL_BASIC_MOTION_TYPE, IDLE, IDLE_ACTION, DRESSUP, JOY, ANGER, SAD, HAPPY, SURPRISE, SHY, WIN,
          LOSE, SIZEOF);
KELM_ENUM_COMMENTS(IDOL_BASIC_MOTION_TYPE, "待機", "待機アクション", "着替え", "喜ぶ", "怒り", "哀しい",
                   "楽しい", "驚き", "照れ", "勝利", "敗北");
using IdolBasicMotionTypeUtils = SizeofEnumUtils<IDOL_BASIC_MOTION_TYPE>;
using IdolBasicMotionTypeComparer = EnumComparer<IDOL_BASIC_MOTION_TYPE>;

} // namespace kelm
