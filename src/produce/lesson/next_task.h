#pragma once

#include "platform/scene/component.h"

namespace kelm {
class AdventureManager;
class LessonData;
} // namespace kelm

namespace kelm::lesson {

/// What follows a lesson: the tutorial's last words, the turn's stories, its live, or the course's end.
struct NextTask {
    Ptr<LessonData> course;
    Ref<AdventureManager> advManager;
    Ref<SceneObject> root; ///< Hidden while a story plays.
    Action<> onUpdateDisp;
    /// True for the lesson speed, false for the normal one.
    Action<bool> onSetTimeScale;

    /// Calls back with whether there was a story, unless a live or the result takes the player away.
    void Play(Action<bool> onCompleted) const;
};

/// Forgets a script that is still being looked up.
void ClearLoading();

} // namespace kelm::lesson
