#pragma once

#include "platform/scene/component.h"

/// Calls that come later. The waits survive scene changes; with an `owner`, the action is dropped if the
/// owner is empty or destroyed when it is due.
namespace kelm::FrameWaitUtils {

/// Calls at once if the condition holds already, whatever the owner; otherwise asks once a frame.
/// A `Weak` condition whose owner is destroyed ends the wait without a call.
void CallWaitForCondition(Func<bool()> condition, Action<> action);
void CallWaitForCondition(const Ref<SceneNode>& owner, Func<bool()> condition, Action<> action);

/// In the next frame, never in this one.
void CallWaitForEndOfFrame(Action<> action);
void CallWaitForEndOfFrame(const Ref<SceneNode>& owner, Action<> action);

/// Seconds of game time.
void CallWaitForSeconds(float seconds, Action<> action);
void CallWaitForSeconds(const Ref<SceneNode>& owner, float seconds, Action<> action);

RoutineId StartRoutine(Routine routine);

} // namespace kelm::FrameWaitUtils

/// The same waits with a scene object as their owner.
namespace kelm::SceneObjectExt {

inline void CallWaitForCondition(const Ref<SceneNode>& self, Func<bool()> condition, Action<> act) {
    FrameWaitUtils::CallWaitForCondition(self, std::move(condition), std::move(act));
}
inline void CallWaitForEndOfFrame(const Ref<SceneNode>& self, Action<> act) {
    FrameWaitUtils::CallWaitForEndOfFrame(self, std::move(act));
}
inline void CallWaitForSeconds(const Ref<SceneNode>& self, float seconds, Action<> act) {
    FrameWaitUtils::CallWaitForSeconds(self, seconds, std::move(act));
}

} // namespace kelm::SceneObjectExt
