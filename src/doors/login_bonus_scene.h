#pragma once

#include "base/action.h"
#include "doors/scene_door.h"
#include "protocol/records/reward_records.h"

namespace kelm {

struct LoginBonusSceneData {
    LoginBonusDataP m_loginBonusData;
    /// Runs after the last panel, with the screen faded out.
    Action<> m_onCompleted;
};

/// Presents the bonuses that the server has granted, one panel after another. `onLoaded` runs when the scene
/// is there. Loaded by its type alone, its door asks for them first, and the scene then goes to the home
/// screen.
namespace LoginBonusDoor {

inline SceneDoor<LoginBonusSceneData> door{SceneType::LoginBonusScene};

} // namespace LoginBonusDoor
} // namespace kelm
