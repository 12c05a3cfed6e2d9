#pragma once

// A basic motion is three states of an idol's menu controller: start, loop and end. Code asks for one through
// the parameter "MotionId" and follows it through the behaviours on those states.

#include "core/enums/idol_basic_motion_type.h"
#include "platform/animation/animator.h"

namespace kelm {

class BasicAnimBehaviour : public StateBehaviour {
public:
    /// The name of the motion's `IDOL_BASIC_MOTION_TYPE`.
    const string& StateName() const { return m_stateName; }

private:
    string m_stateName;

    KELM_FIELDS(m_stateName)
};

/// Uses the request up.
class BasicAnimStartBehaviour : public BasicAnimBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override;
};

class BasicAnimLoopBehaviour : public BasicAnimBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo&) override { m_onEnter.Take()(); }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&) override;

    /// Runs once, when the loop is next entered.
    void SetOnEnter(Action<> onEnter) { m_onEnter = std::move(onEnter); }

private:
    Action<> m_onEnter;
};

class BasicAnimEndBehaviour : public BasicAnimBehaviour {
public:
    void OnStateExit(Animator&, const AnimatorStateInfo&) override { m_onExit.Take()(); }

    /// Runs once, when the end state is next left.
    void SetOnExit(Action<> onExit) { m_onExit = std::move(onExit); }

private:
    Action<> m_onExit;
};

/// The loop and end behaviours of one basic motion on an idol's animator. Without an animator it does
/// nothing.
class BasicAnimState {
public:
    /// `name` is the motion's `IDOL_BASIC_MOTION_TYPE` name.
    BasicAnimState(string name, const Ref<Animator>& animator);
    /// Runs once when the loop is entered; nothing without a loop state.
    void SetLoopStateOnEnter(Action<> action);
    /// Runs once when the end state is left; nothing without an end state.
    void SetEndStateOnExit(Action<> action);
    /// The first behaviour of type `T` on the animator's controller for the motion `name`, or empty.
    template <class T>
    static Ref<T> GetBehaviour(const string& name, const Ref<Animator>& animator) {
        if (!animator) return nullptr;
        for (const Ref<BasicAnimBehaviour>& behaviour : animator->GetBehaviours<BasicAnimBehaviour>())
            if (behaviour->StateName() == name)
                if (const Ref<T> typed = behaviour.template As<T>()) return typed;
        return nullptr;
    }

private:
    /// The cached behaviour, or a new search when there is none.
    template <class T>
    Ref<T> Current(Ref<T>& cached) const;

    string m_name;
    Ref<Animator> m_animator;
    Ref<BasicAnimLoopBehaviour> m_loop;
    Ref<BasicAnimEndBehaviour> m_end;
};

class BasicAnimManager {
public:
    /// One state a motion, each named by its motion.
    explicit BasicAnimManager(const Ref<Animator>& animator = nullptr);
    BasicAnimState& GetAnim(IDOL_BASIC_MOTION_TYPE type) { return m_anims.at(static_cast<size_t>(type)); }
    void ClearAllEvent();
    bool IsPlaying(i32 stateHash) const {
        return m_animator && m_animator->CurrentState().fullPathHash == stateHash;
    }
    bool IsIdling() const;

private:
    Ref<Animator> m_animator;
    List<BasicAnimState> m_anims; ///< By motion.
};

} // namespace kelm
