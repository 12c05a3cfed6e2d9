#pragma once

#include "base/enum.h"

namespace kelm {

/// Where the guide's message box stands.
KELM_ENUM(TUTORIAL_MESSAGE_POSITION_TYPE, TOP_LEFT, TOP, TOP_RIGHT, LEFT, CENTER, RIGHT, BOTTOM_LEFT, BOTTOM,
          BOTTOM_RIGHT, NONE);

} // namespace kelm
