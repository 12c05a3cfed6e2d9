#pragma once

#include "base/action.h"
#include "base/ref.h"
#include "doors/scene_door.h"

namespace kelm {

class SceneNode;

struct TimingAdjustSceneData {
    Action<> m_onBack;
};

/// Measures how late or early the player taps against the beat, and saves that as a correction.
namespace TimingAdjustDoor {

inline SceneDoor<TimingAdjustSceneData> door{SceneType::TimingAdjustScene};

/// Opens it behind a fade over `caller`, which is inactive meanwhile. `onBack` runs with the screen covered
/// and the music stopped.
inline void LoadAdditive(const Ref<SceneNode>& caller, Action<> onBack) {
    door.OpenOver(caller, {std::move(onBack)}, &TimingAdjustSceneData::m_onBack, true);
}

} // namespace TimingAdjustDoor
} // namespace kelm
