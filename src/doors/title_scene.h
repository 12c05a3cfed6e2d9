#pragma once

#include "base/action.h"
#include "doors/scene_door.h"

namespace kelm::AttentionDoor {

/// The notice at the start of the game, before the title. It resets the game.
inline SceneDoor<> door{SceneType::AttentionScene};

} // namespace kelm::AttentionDoor

namespace kelm::TitleDoor {

inline SceneDoor<> door{SceneType::TitleScene};

/// Set by `LoadFromAttention` for the title, which then starts over no more.
inline bool isComingFromAttention = false;

/// Comes from the notice, which has just reset the game and loaded the persistent scenes. Everybody else
/// returns to the title with `SceneTypeExt::LoadTitle`, and it then does both itself.
void LoadFromAttention(Action<> onCompleted);

/// What the notice and the title do first: stops and clears everything that the last session left.
void StartOver();

} // namespace kelm::TitleDoor
