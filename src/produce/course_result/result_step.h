#pragma once

#include "core/enums/tutorial_text_id.h"
#include "core/scene/cachable_behaviour.h"
#include "core/task.h"
#include "platform/tween/tween.h"
#include "userdata/quests/quest_result_data.h"

// Each step of the result is a window that counts up what was gained, and then a task of notices.
namespace kelm::course_result {

class ResultWindow : public CachableBehaviour {
public:
    /// Shows how things stood before the course.
    virtual void SetDisp(const QuestResultData& result) = 0;
    /// In unscaled time. `onCompleted` comes only if it ends by itself, or had been completed beforehand.
    virtual void Play(Action<> onCompleted) = 0;
    /// Whether its entrance runs, so that an OK shows its end rather than moving on.
    virtual bool IsPlaying() const = 0;
    /// Jumps to the end.
    virtual void Complete() = 0;
};

/// A window whose whole count is one sequence.
class ComposedWindow : public ResultWindow {
public:
    void Play(Action<> onCompleted) override;
    /// While the sequence exists and plays: false before `Play`, and after its end or `Complete`.
    bool IsPlaying() const override { return m_tween.IsPlaying(); }
    void Complete() override;

protected:
    virtual void Compose(const TweenSequence& sequence) = 0;
    /// A skip: shows how things stand now, however far the sequence has come.
    virtual void ShowEnd() = 0;

private:
    void OnDestroy() override { m_tween.Kill(); }

    Tween m_tween;
    bool m_isCompleted = false;
};

/// The dialogs that follow a window, which are the objects below its own.
class ResultTask : public CachableBehaviour {
public:
    /// Calls back once, and at once if there is nothing to show.
    virtual void Play(bool isTutorial, const Ptr<QuestResultData>& result, Action<> onCompleted);

protected:
    virtual void AddNotices(Task& task, const Ptr<QuestResultData>& result) {}

    /// Adds the step `dialog->Open(args..., next)`.
    template <class Dialog, class... Args>
    static void AddOpen(Task& task, const Ref<Dialog>& dialog, const Args&... args) {
        task.Add([=](Action<> next) { dialog->Open(args..., next); });
    }

private:
    /// What the guide says afterwards, in the tutorial.
    List<TUTORIAL_TEXT_ID> m_tutorialTexts;
    KELM_FIELDS(m_tutorialTexts)
};

} // namespace kelm::course_result
