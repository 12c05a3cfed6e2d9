#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "doors/scene_door.h"

namespace kelm {

class SceneNode;
class StageData;

struct StageSelectSceneData {
    Ptr<StageData> m_selectedStageData;
    Action<> m_onBack;
    Action<Ptr<StageData>> m_onDecide;
};

/// The carousel of the player's stages.
namespace StageSelectDoor {

inline SceneDoor<StageSelectSceneData> door{SceneType::StageSelectScene};

/// Opens it over `caller`, which is inactive meanwhile. `onBack` runs when it closes, also after `onDecide`.
inline void LoadAdditive(const Ref<SceneNode>& caller, Ptr<StageData> selected, Action<> onBack,
                         Action<Ptr<StageData>> onDecide) {
    door.OpenOver(caller, {std::move(selected), std::move(onBack), std::move(onDecide)},
                  &StageSelectSceneData::m_onBack);
}

} // namespace StageSelectDoor
} // namespace kelm
