#pragma once

#include "base/enum.h"

namespace kelm {

/// How the VR view is steered: worn in goggles (NORMAL) or held in the hand.
KELM_ENUM(VR_CONTROL_MODE, NORMAL, GYRO_AND_SWIPE);
KELM_ENUM_COMMENTS(VR_CONTROL_MODE, "普通", "ジャイロとスワイプ");

} // namespace kelm
