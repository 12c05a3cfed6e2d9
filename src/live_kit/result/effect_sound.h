#pragma once

#include "base/action.h"
#include "content/sound/se_player.h"

namespace kelm {

/// A callback that plays an effect, for a step of a tween sequence.
inline Action<> SoundCue(SeType type) {
    return [type] { SeTypeExt::Play(type); };
}

} // namespace kelm
