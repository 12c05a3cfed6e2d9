#pragma once

#include "platform/scene/component.h"

namespace kelm {
class LessonData;
class TutorialHighlightUI;
} // namespace kelm

namespace kelm::lesson {

class PolicySelectUI;
struct PolicyData;

/// Asks for the course's lesson policy and sends it, before the first lesson only. The choice stays on the
/// screen until the first lesson's answer has arrived.
class SetLessonPolicyTask {
public:
    void Play(const Ptr<LessonData>& course, bool isTutorial, Action<> onCompleted);

private:
    Ref<PolicySelectUI> m_policySelectUI;
    // Of the run in progress; the chosen policy is shared with the run's steps, which fill and send it.
    Ptr<LessonData> m_lessonData;
    bool m_isTutorial = false;
    Ptr<PolicyData> m_policyData;
    KELM_FIELDS(m_policySelectUI)
};

/// Sends one turn's lesson.
class TrainingTask {
public:
    /// Calls back with the course as it stood before the lesson; the new one is `MngLessonData::Data`.
    void Play(const Ref<SceneNode>& owner, Action<Ptr<LessonData>> onCompleted);

private:
    Ptr<LessonData> m_oldLessonData;
};

/// One turn of the automatic progress: a pause, the lesson, its presentation beside a pause of its own, a
/// last pause, and then the completion. The pauses are game seconds, so they shrink with the lesson speed,
/// and they belong to the scene's object: once that is gone, the chain ends without a call.
class StartAutoModeTask {
public:
    /// Shows the members' results of a lesson, from the course as it stood before it, and calls back.
    using Presentation = Action<Ptr<LessonData>, Action<>>;

    StartAutoModeTask() = default;
    StartAutoModeTask(Ref<SceneObject> root, Ref<PolicySelectUI> policySelectUI, float delayBeforeStart,
                      float footerMenuWaitTime, float delayAfterFooterButtonTask);

    /// Does nothing at all, and calls nothing, unless `isAuto` answers true.
    void Play(Ref<TutorialHighlightUI> highlight, const Func<bool()>& isAuto, Presentation onPresent,
              Action<> onCompleted);
    /// The lesson alone: sends it, then puts the policy choice and the tutorial's highlight away.
    void OnTraining(Action<Ptr<LessonData>> onCompleted);
    void PlayAutoFooterButtonTask(Action<Ptr<LessonData>> onCompleted) { OnTraining(std::move(onCompleted)); }

private:
    Ref<SceneObject> m_root;
    TrainingTask m_trainingTask;
    Ref<PolicySelectUI> m_policySelectUI;
    // Set by the layout.
    float m_autoDelayBeforeStart = 0;
    float m_autoDelayAfterFooterButtonTask = 0;
    float m_autoFooterMenuWaitTime = 0;
    Ref<TutorialHighlightUI> m_highlight; ///< Of the run in progress.
    KELM_FIELDS(m_root, m_policySelectUI, m_autoDelayBeforeStart, m_autoDelayAfterFooterButtonTask,
                m_autoFooterMenuWaitTime)
};

} // namespace kelm::lesson
