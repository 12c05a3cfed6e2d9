#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "doors/scene_door.h"
#include "doors/screen_call.h"

namespace kelm {

class SceneNode;

struct TitleEditSceneData {
    Action<> m_onBack;
    /// After a new title has been sent: the way back, and then what the caller does with the new title.
    Action<> m_onDecide;
};

/// Chooses the title that other players see. Loaded by its type alone, it returns to the profile.
namespace TitleEditDoor {

inline SceneDoor<TitleEditSceneData> door{SceneType::TitleEditScene};

/// Asks for the titles held, then opens over `caller`, which is inactive meanwhile. Going back shows the
/// caller, unloads the list and runs `onBack`; a decided title does the same and then runs `onUpdate`.
void SendAndLoadAdditive(const Ref<SceneNode>& caller, Action<> onBack, Action<> onUpdate);
inline ScreenCall<void()> resetSortData{"TitleEditDoor::ResetSortData"};
/// Puts the list's order, which outlasts a visit, back to ascending.
inline void ResetSortData() {
    resetSortData();
}

} // namespace TitleEditDoor
} // namespace kelm
