#pragma once

#include "base/enum.h"

namespace kelm {

/// What the loading dialog shows while the player waits.
KELM_ENUM(LOADING_DIALOG_TYPE, NONE, TOPIC, TIPS_TEXT, TIPS_IMAGE);

} // namespace kelm
