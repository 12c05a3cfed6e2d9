#pragma once

#include "base/action.h"
#include "doors/scene_door.h"
#include "protocol/records/reward_records.h"

namespace kelm {

struct LoginBonusSceneData {
    LoginBonusSceneData() = default;
    LoginBonusSceneData(LoginBonusDataP loginBonusData, Action<> onCompleted)
        : m_loginBonusData(std::move(loginBonusData)), m_onCompleted(std::move(onCompleted)) {}

    LoginBonusDataP m_loginBonusData;
    /// Runs after the last panel, with the screen faded out.
    Action<> m_onCompleted;
};

/// Presents the bonuses that the server has granted, one panel after another. `onLoaded` runs when the scene
/// is there. Started without data, it asks for them itself and then goes to the home screen.
namespace LoginBonusDoor {

inline SceneDoor<LoginBonusSceneData> door{SceneType::LoginBonusScene};

/// Asks for the bonuses of the day; after them, the record leads home. The scene calls it when it is loaded
/// by its type alone, with no record waiting.
void Fetch(Action<const LoginBonusSceneData&> onFetched);
/// In place of every scene, behind a fade.
inline void LoadWithFade(LoginBonusSceneData data, Action<> onLoaded = {}) {
    door.LoadWithFade(std::move(data), std::move(onLoaded));
}
/// Over the scene that is there, behind a fade.
inline void LoadAdditiveWithFade(LoginBonusSceneData data, Action<> onLoaded = {}) {
    door.LoadAdditiveWithFade(std::move(data), std::move(onLoaded));
}

} // namespace LoginBonusDoor
} // namespace kelm
