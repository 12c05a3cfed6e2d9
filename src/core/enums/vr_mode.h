#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// Which VR content is played.
KELM_ENUM(VR_MODE, NONE, DANCE_LESSON, KARAOKE_LESSON, COMMUNICATION, SIZEOF);
KELM_ENUM_COMMENTS(VR_MODE, "なし", "ダンスレッスン", "カラオケレッスン", "コミュニケーション");
using VrModeUtils = SizeofEnumUtils<VR_MODE>;
using VrModeComparer = EnumComparer<VR_MODE>;

} // namespace kelm
