#pragma once

#include "platform/scene/component.h"

namespace kelm {

/// The base of the game's own components. It reaches its transform without a search, as every component does,
/// and adds the waits of `FrameWaitUtils` with its own object as their owner.
class CachableBehaviour : public Component {
public:
    // These go on while the object is inactive. The callback is dropped once the component is destroyed, so
    // it may capture a bare `this`; the condition is still asked then, so bind that with `Weak` or `Keep`.

    void CallWaitForCondition(Func<bool()> condition, Action<> action);
    /// In the next frame.
    void CallWaitForEndOfFrame(Action<> action);
    void CallWaitForSeconds(float seconds, Action<> action);

    /// Ends without a call when the object is deactivated or destroyed.
    void CallWaitForConditionOnSelf(Func<bool()> condition, Action<> onCompleted);
};

// For references that may be empty or destroyed.

void SetActiveIfNotNull(const Ref<SceneNode>& node, bool active);
void ToggleActiveIfNotNull(const Ref<SceneNode>& node, bool active);
void SetEnabledIfNotNull(const Ref<Component>& component, bool enabled);
void DestroySceneObjectIfNotNull(const Ref<SceneNode>& node);
bool IsNullOrInactive(const Ref<SceneNode>& node);

} // namespace kelm
