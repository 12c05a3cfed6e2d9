/*
 * Runs actions after a frame, after some seconds or once a condition holds, by means of two small
 * coroutines. The component forms pass their scene object on as the owner, and the owner forms
 * wrap the action in `WhileAlive` before a routine is started. `CallWaitForConditionOnSelf`
 * differs: its routine is started on the component itself.
 */
#include "core/scene/cachable_behaviour.h"
#include "core/scene/frame_wait_utils.h"

namespace kelm {
namespace {

// Both parameters are taken by value, so the coroutine frame keeps its own copies. References
// could dangle once the caller has returned and the routine is still suspended.
Routine CallAfter(Wait wait, Action<> action) {
    co_await wait;
    action();
}

Routine CallWhen(Func<bool()> condition, Action<> action) {
    // Tested anew each frame, because a `Weak` condition turns empty when its owner is destroyed;
    // the loop then ends without the action.
    while (condition) {
        if (condition()) co_return action();
        co_await Wait::NextFrame();
    }
}

Action<> WhileAlive(const Ref<SceneNode>& owner, Action<> action) {
    return owner ? Action<>(Weak(owner, [action] { action(); })) : nullptr;
}

} // namespace

namespace FrameWaitUtils {

// When the condition holds already, the action runs before this call returns and no routine
// starts. Otherwise `CallWhen` asks again from its first step, so the condition should bear being
// called repeatedly.
void CallWaitForCondition(Func<bool()> condition, Action<> action) {
    if (condition()) return action();
    Routines::Start(CallWhen(condition, action));
}

// Only the delayed action is tied to the owner. The condition is not, so unless it is `Weak`
// itself, it is still asked each frame after the owner is gone.
void CallWaitForCondition(const Ref<SceneNode>& owner, Func<bool()> condition, Action<> action) {
    if (condition()) return action();
    Routines::Start(CallWhen(condition, WhileAlive(owner, action)));
}

void CallWaitForEndOfFrame(Action<> action) {
    Routines::Start(CallAfter(Wait::NextFrame(), action));
}

void CallWaitForEndOfFrame(const Ref<SceneNode>& owner, Action<> action) {
    CallWaitForEndOfFrame(WhileAlive(owner, action));
}

void CallWaitForSeconds(float seconds, Action<> action) {
    Routines::Start(CallAfter(Wait::Seconds(seconds), action));
}

void CallWaitForSeconds(const Ref<SceneNode>& owner, float seconds, Action<> action) {
    CallWaitForSeconds(seconds, WhileAlive(owner, action));
}

RoutineId StartRoutine(Routine routine) {
    return Routines::Start(std::move(routine));
}

} // namespace FrameWaitUtils

void CachableBehaviour::CallWaitForCondition(Func<bool()> condition, Action<> action) {
    ComponentBehaviourExt::CallWaitForCondition(*this, condition, action);
}

void CachableBehaviour::CallWaitForEndOfFrame(Action<> action) {
    ComponentBehaviourExt::CallWaitForEndOfFrame(*this, action);
}

void CachableBehaviour::CallWaitForSeconds(float seconds, Action<> action) {
    ComponentBehaviourExt::CallWaitForSeconds(*this, seconds, action);
}

void CachableBehaviour::CallWaitForConditionOnSelf(Func<bool()> condition, Action<> onCompleted) {
    ComponentBehaviourExt::CallWaitForConditionOnSelf(*this, condition, onCompleted);
}

namespace ComponentBehaviourExt {

void CallWaitForCondition(Component& self, Func<bool()> condition, Action<> act) {
    FrameWaitUtils::CallWaitForCondition(self.GetSceneObject(), condition, act);
}

void CallWaitForEndOfFrame(Component& self, Action<> act) {
    FrameWaitUtils::CallWaitForEndOfFrame(self.GetSceneObject(), act);
}

void CallWaitForSeconds(Component& self, float seconds, Action<> act) {
    FrameWaitUtils::CallWaitForSeconds(self.GetSceneObject(), seconds, act);
}

// Makes no test of its own before the routine starts; the first one is that in `CallWhen`.
void CallWaitForConditionOnSelf(Component& self, Func<bool()> condition, Action<> onCompleted) {
    self.StartRoutine(CallWhen(condition, onCompleted));
}

} // namespace ComponentBehaviourExt

} // namespace kelm
