#pragma once

#include "base/enum.h"

namespace kelm {

/// The motions of a 3D idol outside lives.
KELM_ENUM(IDOL_BASIC_MOTION_TYPE, IDLE, IDLE_ACTION, DRESSUP, JOY, ANGER, SAD, HAPPY, SURPRISE, SHY, WIN,
          LOSE);
KELM_ENUM_COMMENTS(IDOL_BASIC_MOTION_TYPE, "待機", "待機アクション", "着替え", "喜ぶ", "怒り", "哀しい",
                   "楽しい", "驚き", "照れ", "勝利", "敗北");

} // namespace kelm
