#pragma once

#include "base/action.h"

/// The chapters of the main story that the player has reached.
namespace kelm::ChapterSelectScene {

/// Fetches the supporters, then loads the scene. With `isForceMove` the 3D background jumps into place.
void SendAndLoad(bool isForceMove, Action<> onCompleted = {});

} // namespace kelm::ChapterSelectScene
