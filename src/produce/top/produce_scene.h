#pragma once

#include "base/action.h"
#include "base/enum.h"

namespace kelm {

/// Which panel the produce top shows.
KELM_ENUM(ProduceSceneState, TOP, FREE_LIVE);

/// The produce top: the way to the main story, to multiplayer and to the free live.
namespace ProduceScene {

/// Fetches the quest banners, then loads the scene. With `isForceMove` the 3D background jumps into place.
void SendAndLoad(ProduceSceneState state, bool isForceMove, bool isSlideIn, Action<> onCompleted = {});
void SendAndLoadWithFade(ProduceSceneState state, bool isForceMove, bool isSlideIn,
                         Action<> onCompleted = {});

} // namespace ProduceScene
} // namespace kelm
