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

} // namespace kelm::course_result
