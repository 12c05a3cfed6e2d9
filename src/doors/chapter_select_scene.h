#pragma once

#include "base/action.h"
#include "doors/scene_door.h"
#include "doors/screen_call.h"

namespace kelm {

class SupportUserData;

struct ChapterSelectSceneData {
    /// Shared with the request, which may fill it after handing it over. A screen loaded by its type alone,
    /// with no record, asks for its own.
    Ptr<PtrList<SupportUserData>> m_supportUserList = New<PtrList<SupportUserData>>();
    bool m_isForceMove = false;
    /// Not read: back always leads to the produce top.
    Action<> m_onBack{};
};

} // namespace kelm

/// The chapters of the main story that the player has reached.
namespace kelm::ChapterSelectDoor {

inline SceneDoor<ChapterSelectSceneData> door{SceneType::ChapterSelectScene};

/// Fetches the supporters, as the scene does when it finds none.
void Fetch(Action<const ChapterSelectSceneData&> onFetched);
/// Fetches the supporters, then loads the scene. With `isForceMove` the 3D background jumps into place.
void SendAndLoad(bool isForceMove, Action<> onCompleted = {});
inline ScreenCall<void()> resetSortData{"ChapterSelectDoor::ResetSortData"};
/// Back to sort type 0 and the newest chapter first; the filter stays. The screen never calls it: it keeps
/// the player's order for the whole run.
inline void ResetSortData() {
    resetSortData();
}

} // namespace kelm::ChapterSelectDoor
