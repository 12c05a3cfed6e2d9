#pragma once

#include "base/action.h"
#include "doors/scene_door.h"

namespace kelm::AttentionDoor {

/// The notice at the start of the game, before the title. It resets the game.
inline SceneDoor<> door{SceneType::AttentionScene};

} // namespace kelm::AttentionDoor

namespace kelm {
/// What the title is opened with.
struct TitleSceneData {
    TitleSceneData() = default;
    explicit TitleSceneData(bool isIgnoreLoadLocalCommonScene)
        : m_isIgnoreLoadLocalCommonScene(isIgnoreLoadLocalCommonScene) {}

    /// The persistent local scenes are there and the game has just been reset, so the title does neither.
    bool m_isIgnoreLoadLocalCommonScene = false;
};
} // namespace kelm

namespace kelm::TitleDoor {

/// Loaded by its type alone, as on a return to the title, the title starts over by itself.
inline SceneDoor<TitleSceneData> door{SceneType::TitleScene};

/// In place of every scene, behind a fade. The notice passes `m_isIgnoreLoadLocalCommonScene`, having just
/// reset the game and loaded the persistent scenes; everybody else returns to the title with
/// `SceneTypeExt::LoadTitle`, and it then does both itself.
inline void Load(TitleSceneData data, Action<> onCompleted = {}) {
    door.LoadWithFade(data, std::move(onCompleted));
}

/// What the notice and the title do first: stops and clears everything that the last session left.
void StartOver();

/// What the title does as it is made: takes its opening data and, loaded without any (a return to the title),
/// starts over. Answers whether the persistent local scenes are there already, so that it loads them only
/// when they are not.
bool Arrive();

} // namespace kelm::TitleDoor
