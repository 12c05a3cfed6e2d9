#pragma once

#include "content/sound/se_player.h"

namespace kelm::KelmUtils {

/// The sound of a list that scrolls by a step or turns its page.
inline void PlayScrollSe() {
    SeTypeExt::Play(SeType::SWITCHING);
}

} // namespace kelm::KelmUtils
