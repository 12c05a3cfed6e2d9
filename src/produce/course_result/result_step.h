#pragma once

#include "core/scene/cachable_behaviour.h"
#include "platform/tween/tween.h"
#include "userdata/quests/quest_result_data.h"

// Each step of the result is a window that counts up what was gained; its notices follow in result_tasks.h.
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

} // namespace kelm::course_result
