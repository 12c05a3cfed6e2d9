#pragma once

#include "base/action.h"
#include "doors/scene_door.h"

namespace kelm {

class SupportUserData;

struct ChapterSelectSceneData {
    /// Null when the scene was loaded by its type alone. Shared with the request, which may fill it after
    /// handing it over.
    Ptr<PtrList<SupportUserData>> m_supportUserList{};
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

} // namespace kelm::ChapterSelectDoor
