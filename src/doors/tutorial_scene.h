#pragma once

#include "doors/scene_door.h"

namespace kelm {

/// Carries nothing: the scene decides by the player's finished steps where to begin.
struct TutorialSceneData {};

/// The first play: the opening story, the opening movie, the tutorial live and the story after it; then the
/// favourite idol is chosen. A player who left after the live begins at the second story.
namespace TutorialDoor {

inline SceneDoor<TutorialSceneData> door{SceneType::TutorialScene};
inline void LoadWithFade(TutorialSceneData data, Action<> onCompleted = {}) {
    door.LoadWithFade(std::move(data), std::move(onCompleted));
}

} // namespace TutorialDoor
} // namespace kelm
