#pragma once

#include "base/enum.h"

namespace kelm {

/// Which VR content is played.
KELM_ENUM(VR_MODE, NONE, DANCE_LESSON, KARAOKE_LESSON, COMMUNICATION);
KELM_ENUM_COMMENTS(VR_MODE, "なし", "ダンスレッスン", "カラオケレッスン", "コミュニケーション");

} // namespace kelm
