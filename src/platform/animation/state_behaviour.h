#pragma once

#include "base/action.h"
#include "platform/scene/component_type.h"

/// Makes a state behaviour known to controllers. Write it in the class's .cpp, inside its namespace.
#define KELM_STATE_BEHAVIOUR(Class) KELM_DETAIL_REGISTER(::kelm::StateBehaviourType, Class, __COUNTER__)

namespace kelm {

class Animator;

struct AnimatorStateInfo {
    i32 nameHash = 0;         ///< Of "Main".
    i32 fullPathHash = 0;     ///< Of "Base Layer.Main".
    float normalizedTime = 0; ///< 1 after one play of the clip, and rising on whether or not it loops.
    float length = 0;         ///< Seconds.
    bool isLooping = false;

    /// By either hash.
    bool Is(i32 hash) const { return hash == nameHash || hash == fullPathHash; }
};

/// Code attached to a state of a controller, which sets its KELM_FIELDS. Each animator has its own instances,
/// from the moment it is given the controller until it is given one again.
class StateBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    /// In each later evaluation, up to and including the one in which a transition leaves the state.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    /// On a transition or a `Play`; not when the controller is swapped or the object deactivated.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

/// Calls back once for each visit of its state, when the state is left.
class AnimatorCallback : public StateBehaviour {
public:
    /// Counts from the next entry: a visit that is under way ends without a call.
    void SetOnStateExitCallback(Action<> callback);

    void OnStateEnter(Animator&, const AnimatorStateInfo&) override {
        m_onStateExitCallback = m_onStateExitCallbackWork;
    }
    /// Taken before it runs, so that two exits without an entry between them call it once.
    void OnStateExit(Animator&, const AnimatorStateInfo&) override { m_onStateExitCallback.Take()(); }

private:
    /// What `SetOnStateExitCallback` registered.
    Action<> m_onStateExitCallbackWork;
    /// What the current visit of the state calls when it ends.
    Action<> m_onStateExitCallback;
};

/// A registered behaviour class.
struct StateBehaviourType {
    Ptr<StateBehaviour> (*create)();
    const TypeInfo* record; ///< Null for a class without fields.

    /// By the class's name without namespaces; null if there is none.
    static const StateBehaviourType* Named(string_view name);

    template <class T>
    static bool Register() {
        const TypeInfo* record = nullptr;
        if constexpr (Record<T>) record = &TypeOf<T>();
        Add(typeid(T), {[]() -> Ptr<StateBehaviour> { return New<T>(); }, record});
        return true;
    }

private:
    static void Add(const std::type_info& id, StateBehaviourType type);
};

} // namespace kelm
