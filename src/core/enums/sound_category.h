#pragma once

#include "base/enum.h"

namespace kelm {

/// What a volume setting applies to. Banks name the category of each cue by these names.
KELM_ENUM(SoundCategory, LIVE_MUSIC, LIVE_SHOUT, LIVE_CALL, LIVE_SOUND, LIVE_VOICE, GAME_BGM, GAME_SE,
          GAME_VOICE, VR_MUSIC, VR_VOICE);

} // namespace kelm
