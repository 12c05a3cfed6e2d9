#pragma once

#include "base/action.h"
#include "base/list.h"
#include "base/ref.h"
#include "doors/scene_door.h"

namespace kelm {

class SceneNode;
class StageData;

struct StageSelectSceneData {
    List<Ptr<StageData>> m_list{};
    /// The stage to start on; may be empty.
    Ptr<StageData> m_selectedStageData{};
    /// Keeps the stage pictures loaded when the screen closes.
    bool m_isIgnoreUnloadAssetBundle = false;
    Action<> m_onBack{};
    Action<Ptr<StageData>> m_onDecide{};
};

/// The carousel of the player's stages.
namespace StageSelectDoor {

inline SceneDoor<StageSelectSceneData> door{SceneType::StageSelectScene};

/// Opens it with the player's stages over `caller`, which is inactive meanwhile, and keeps their pictures
/// loaded for it. `onBack` runs when it closes, also after `onDecide`.
void LoadAdditive(const Ref<SceneNode>& caller, Ptr<StageData> selected, Action<> onBack,
                  Action<Ptr<StageData>> onDecide);
/// Over the scenes that are there, with the list and the ways out that `data` holds; `onCompleted` once it is
/// in.
inline void LoadAdditive(StageSelectSceneData data, Action<> onCompleted = {}) {
    door.LoadAdditive(std::move(data), std::move(onCompleted));
}

} // namespace StageSelectDoor
} // namespace kelm
