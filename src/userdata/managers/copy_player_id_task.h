#pragma once

#include "base/action.h"

namespace kelm::CopyPlayerIdTask {

/// Puts the player's id on the clipboard and says so in the info bar.
void Play(const Action<>& onCompleted = {});

} // namespace kelm::CopyPlayerIdTask
