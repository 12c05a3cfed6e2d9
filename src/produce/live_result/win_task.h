#pragma once

#include "core/task.h"
#include "platform/scene/component.h"

namespace kelm {
class AdventureManager;
class QuestData;
} // namespace kelm

namespace kelm::live_result {

/// Where a won live leads, step by step: its story, then the next lesson, or else the ending and the course's
/// result. The sound stops and the screen's end step runs once each, however many steps ask for them.
class WinTask : public Object {
public:
    /// `root` is hidden during a story and the ending; `onCompleted` is the screen's end step, which the last
    /// step takes if no step before it did.
    void Play(Ref<SceneObject> root, Ptr<QuestData> questData, Action<> stopBgm,
              Action<Action<>> onCompleted);
    /// The screen's end step, the first time; then `next`.
    void OnComplete(Action<> next);

private:
    void StopBgm() { m_stopBgm.Take()(); }
    void PlayStory(Action<> next);
    void PlayNextLesson(Action<> next);
    void PlayEnding(Action<> next);
    void PlayCourseResult(Action<> next);

    Ref<SceneObject> m_root;
    /// Made for the story after the live.
    Ptr<AdventureManager> m_story;
    Ptr<QuestData> m_questData;
    Action<> m_stopBgm;
    Action<Action<>> m_onCompleted;
    /// The four steps, made on the first win and run again on any later one.
    optional<SingleTaskReusable> m_task;
};

} // namespace kelm::live_result
