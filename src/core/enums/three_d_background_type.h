#pragma once

#include "base/enum.h"

namespace kelm {

/// How a menu screen frames the idol behind it.
KELM_ENUM(ThreeDBackgroundType, NONE, LOGIN_BONUS, HOME, PRODUCE, IDOL, SHOP, CENTER, LIVE_RESULT,
          MATCHING_TOP, COURSE_SELECT);

} // namespace kelm
