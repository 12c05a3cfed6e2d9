#pragma once

#include "base/types.h"

/// Reports logged errors to the game server, with the device, the build, the player and the scene. The player
/// sees nothing of it.
namespace kelm::ErrorLogManager {

/// Drops a message that repeats the last report, or follows it within half a second.
void OnReceiveLogMessage(const string& message);

} // namespace kelm::ErrorLogManager
