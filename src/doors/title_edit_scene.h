#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "doors/scene_door.h"
#include "doors/screen_call.h"

namespace kelm {

class SceneNode;

struct TitleEditSceneData {
    Action<> m_onBack;
    /// After a new title has been sent, once `m_onBack` has run.
    Action<> m_onDecide;
};

/// Chooses the title that other players see. Loaded by its type alone, it returns to the profile.
namespace TitleEditDoor {

inline SceneDoor<TitleEditSceneData> door{SceneType::TitleEditScene};

/// Asks for the titles held, then opens over `caller`, which is inactive meanwhile. Going back runs `onBack`
/// once the caller is back, and a decided title `onBack` and then `onUpdate`.
void SendAndLoadAdditive(const Ref<SceneNode>& caller, Action<> onBack, Action<> onUpdate);
inline ScreenCall<void()> resetSortData{"TitleEditDoor::ResetSortData"};
/// Puts the list's order, which outlasts a visit, back to ascending.
inline void ResetSortData() {
    resetSortData();
}

} // namespace TitleEditDoor
} // namespace kelm
