#pragma once

#include "base/action.h"
#include "doors/scene_door.h"

namespace kelm {

/// A caller fills it in; a scene loaded by its type alone, as a developer does, runs on the defaults.
struct LessonSceneData {
    LessonSceneData() = default;
    /// `isTutorialSub`, that the course is the sub-tutorial's, is taken and not kept: the lesson scene reads
    /// that tutorial from the player's flags.
    LessonSceneData(bool isDirect, bool isStart, bool isTutorial, [[maybe_unused]] bool isTutorialSub)
        : m_isDirect(isDirect), m_isStart(isStart), m_isTutorial(isTutorial) {}

    /// Started without a caller: offline, the sample course is received first, and the lessons wait.
    bool m_isDirect = true;
    /// The course has just begun, and opens with its start animation.
    bool m_isStart = false;
    /// The course plays the lesson tutorial. The scene's own steps follow the player's tutorial flag.
    bool m_isTutorial = false;
};

} // namespace kelm

namespace kelm::LessonDoor {

inline SceneDoor<LessonSceneData> door{SceneType::LessonScene};

/// In place of every scene, behind a fade.
inline void LoadWithFade(LessonSceneData data, Action<> onCompleted = {}) {
    door.LoadWithFade(std::move(data), std::move(onCompleted));
}

} // namespace kelm::LessonDoor
