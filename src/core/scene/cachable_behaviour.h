#pragma once

#include "platform/scene/component.h"

namespace kelm {

/// The base of the game's own components. It reaches its transform without a search, as every component does,
/// and offers the waits of `ComponentBehaviourExt` on itself.
class CachableBehaviour : public Component {
public:
    // These go on while the object is inactive. Their owner is the component's scene object, so the callback
    // still comes after the component alone has been destroyed: bind it with `Weak` where it needs `this`.

    void CallWaitForCondition(Func<bool()> condition, Action<> action);
    /// In the next frame.
    void CallWaitForEndOfFrame(Action<> action);
    void CallWaitForSeconds(float seconds, Action<> action);

    /// Ends without a call when the object is deactivated or destroyed.
    void CallWaitForConditionOnSelf(Func<bool()> condition, Action<> onCompleted);

    /// The transform of the component's object, looked up the first time and again only once it is gone.
    const Ref<Transform>& transform() {
        if (!m_transform) m_transform = GetTransform();
        return m_transform;
    }

private:
    Ref<Transform> m_transform;
};

/// The waits of `FrameWaitUtils` for any component, with the component's scene object as their owner: the
/// action still comes after the component alone has been destroyed, so it must not capture a bare `this`.
namespace ComponentBehaviourExt {

void CallWaitForCondition(Component& self, Func<bool()> condition, Action<> act);
void CallWaitForEndOfFrame(Component& self, Action<> act);
void CallWaitForSeconds(Component& self, float seconds, Action<> act);
/// Runs on the component: calls back before it returns if the condition holds already, and ends without a
/// call when the object is deactivated or destroyed.
void CallWaitForConditionOnSelf(Component& self, Func<bool()> condition, Action<> onCompleted);

} // namespace ComponentBehaviourExt

// For references that may be empty or destroyed.

void SetActiveIfNotNull(const Ref<SceneNode>& node, bool active);
void ToggleActiveIfNotNull(const Ref<SceneNode>& node, bool active);
/// Switching a component on and off.
inline namespace BehaviourExt {
inline void SetEnabled(Component& self, bool enabled) {
    self.SetEnabled(enabled);
}
void SetEnabledIfNotNull(const Ref<Component>& component, bool enabled);
} // namespace BehaviourExt
void DestroySceneObjectIfNotNull(const Ref<SceneNode>& node);
bool IsNullOrInactive(const Ref<SceneNode>& node);

} // namespace kelm
