#pragma once

#include "base/enum.h"

namespace kelm {

/// The guide's expression.
KELM_ENUM(TUTORIAL_MESSAGE_FACE_TYPE, ANGRY, NORMAL, OTHER_1, OTHER_2, SAD, SHY, SMILE, SURPRISE);

} // namespace kelm
