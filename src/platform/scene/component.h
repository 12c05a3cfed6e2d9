#pragma once

// All that a component class needs: include this, derive from `Component`, list the fields that layouts set
// with KELM_FIELDS, and put KELM_COMPONENT(Class) in the class's .cpp.

#include "base/action.h"
#include "base/fields.h"
#include "platform/scene/component_type.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_node.h"

namespace kelm {

/// Values for `Component::SetUpdateOrder`; lower runs first.
namespace UpdateOrder {
constexpr int DEFAULT = 0;
constexpr int IDOL = 100;
constexpr int IK = 200;
constexpr int SPRINGS = 300;
constexpr int LOCATORS = 400;
constexpr int GAZE = 500;
constexpr int SHADOWS = 600;
constexpr int CAMERA = 700;
} // namespace UpdateOrder

/// Behaviour attached to a scene object, which owns it. An exception from a hook is logged as an error and
/// goes no further.
class Component : public SceneNode {
public:
    bool IsEnabled() const { return m_enabled; }
    /// Runs `OnEnable` or `OnDisable` before it returns, if the object is active.
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return m_running; }

    /// Places this component's `OnUpdate` and `OnLateUpdate` among the others. Equals run in starting order.
    void SetUpdateOrder(int order);

    /// Removes this component, but not its object, at the end of the frame.
    void DestroyComponent();
    void DestroyComponentImmediate();

    /// Runs the first step now. The routine ends when the object is deactivated or the component destroyed;
    /// on an inactive object it is not started.
    RoutineId StartRoutine(Routine routine);
    void StopAllRoutines() { ++m_routineEpoch; }

    /// An animation has written to fields of this component, bypassing its setters.
    virtual void OnFieldsAnimated() {}

protected:
    /// Once, when the object is first active, even if the component is disabled. Fields are bound by then.
    /// Children are created before their parents. It may deactivate its own object.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first `OnUpdate`, and after `OnCreate` of everything activated with it.
    virtual void OnBegin() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` has run. Parents go first, and all that is being destroyed is still there to use.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// The object or one of its ancestors has moved to another parent. Only after `OnCreate`.
    virtual void OnParentChanged() {}
    /// On a new clone, before `OnCreate`: copy here whatever the declared fields do not cover.
    virtual void OnCloned(const Component& /*original*/) {}

private:
    // Override these two like the others. They are private because reaching the default takes the component
    // off that phase's list, so an override must not call it.
    virtual void OnUpdate() { m_hasUpdate = false; }
    virtual void OnLateUpdate() { m_hasLateUpdate = false; }

    friend class Cloner;
    friend class LifeCycle;
    friend class RoutineRunner;
    friend class SceneObject;

    int m_updateOrder = UpdateOrder::DEFAULT;
    u32 m_routineEpoch = 0; ///< Routines started under another value have been stopped.
    bool m_enabled = true;
    bool m_created = false;
    bool m_running = false;
    bool m_started = false;
    bool m_dying = false;
    bool m_hasUpdate = true;
    bool m_hasLateUpdate = true;
};

/// Stands for an object where only its pose or its place in the tree matters. Every object has one.
class Transform final : public Component {};

} // namespace kelm

#include "platform/scene/scene_object.h"
