#pragma once

#include "base/enum.h"

namespace kelm {

/// The families of digit sprites.
KELM_ENUM(UISpriteNumberType, PRODUCER_LEVEL, LIVE_SCORE, LIVE_SCORE_VO, LIVE_SCORE_DA, LIVE_SCORE_ST,
          LESSON_COUNT, MIDDLE_RED, SMALL_RED, MUSIC_HIGH_SCORE, PRODUCE_NUMBER);

} // namespace kelm
