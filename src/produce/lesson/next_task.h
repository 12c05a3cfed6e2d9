#pragma once

#include "platform/scene/component.h"

namespace kelm {
class AdventureManager;
class LessonData;
class LessonEventData;
} // namespace kelm

namespace kelm::lesson {

/// What a follow-up leaves behind. Only `IsOccurredEvent` is ever set: the turn had a story to play.
struct NextTaskResultData {
    Ptr<kelm::LessonEventData> LessonEventData = {};
    bool IsOccurredEvent = false;
    bool IsOccurredCharaEvent = false;
    bool IsOccurredGuestEvent = false;
};

/// What follows a lesson: the tutorial's last words, the turn's stories, its live, or the course's end.
struct NextTask {
    Ptr<LessonData> course;
    Ref<AdventureManager> advManager;
    Ref<SceneObject> root; ///< Hidden while a story plays.
    Action<> onUpdateDisp;
    /// True for the lesson speed, false for the normal one.
    Action<bool> onSetTimeScale;

    /// Calls back unless a live or the result takes the player away.
    void Play(Action<NextTaskResultData> onCompleted) const;
};

/// Forgets a script that is still being looked up.
void ClearLoading();

} // namespace kelm::lesson
