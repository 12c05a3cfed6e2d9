#pragma once

#include "base/action.h"
#include "doors/scene_door.h"

namespace kelm {

struct LessonSceneData {
    /// The course has just begun, and opens with its start animation.
    bool isStart = false;
    /// The course is the tutorial's second, whose step the deck confirmation has recorded as it began.
    bool isTutorialSub = false;
};

} // namespace kelm

namespace kelm::LessonDoor {

inline SceneDoor<LessonSceneData> door{SceneType::LessonScene};

/// Plays the course of `MngLessonData` turn by turn, until a live is due or the course has ended.
inline void LoadWithFade(LessonSceneData data, Action<> onCompleted = {}) {
    door.LoadWithFade(data, std::move(onCompleted));
}

/// For the connecting indicator: a story script is being looked up.
bool IsLoading();
/// For the return to the title.
void Clear();

} // namespace kelm::LessonDoor
