#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// How the VR view is steered: worn in goggles (NORMAL) or held in the hand.
KELM_ENUM(VR_CONTROL_MODE, NORMAL, GYRO_AND_SWIPE, SIZEOF);
KELM_ENUM_COMMENTS(VR_CONTROL_MODE, "普通", "ジャイロとスワイプ");
using VrControlModeUtils = SizeofEnumUtils<VR_CONTROL_MODE>;
using VrControlModeComparer = EnumComparer<VR_CONTROL_MODE>;

} // namespace kelm
