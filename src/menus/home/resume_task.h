#pragma once

#include "core/task.h"
#include "platform/scene/component.h"

namespace kelm {

class LessonData;
class ResumeCheckUI;

namespace home {

/// What the produce button and an event banner do first while a course is unfinished: a course lost in its
/// live is given up; otherwise the player resumes it where it stopped, or discards it and goes on with the
/// move.
class ResumeTask : public Component {
public:
    /// Every way through ends in another screen, an open dialog or the home screen as it was, so nothing
    /// calls `onCompleted`.
    void Play(const Ptr<LessonData>& lessonData, Action<> moveToProduceScene, Action<> onCompleted = {});

private:
    void Build();
    void LoseLive(Action<> next);
    void Check(Action<> next);
    void Discard();

    Ref<ResumeCheckUI> m_resumeCheckUI;
    Ptr<LessonData> m_lessonData;
    Action<> m_moveToProduceScene;
    optional<SingleTaskReusable> m_task;

    KELM_FIELDS(m_resumeCheckUI)
};

} // namespace home
} // namespace kelm
