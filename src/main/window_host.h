#pragma once

#include "main/game.h"

namespace kelm {

/// Plays the game in a window, on the real clock and with real sound, until the player closes it.
/// Throws an error fit to show the player when it cannot start.
void PlayInWindow(const GameOptions& options);

} // namespace kelm
