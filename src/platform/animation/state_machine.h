#pragma once

#include "platform/animation/animator.h"
#include "platform/animation/bound_clip.h"

namespace kelm {

/// One animator's run of one controller.
class StateMachine {
public:
    StateMachine(Animator& animator, Ptr<AnimatorController> controller);

    /// Any hook that this calls may play, stop, restart or drop the machine.
    void Evaluate(double seconds);
    void Request(int state, float fadeSeconds, float normalizedTime);
    void Stop();
    /// Back to before the first evaluation. Values stay, but triggers are cleared.
    void Restart();
    void Rebind();

    /// -1 if there is none.
    int FindState(i32 hash) const;
    /// Null if there is none.
    double* FindValue(i32 hash);
    AnimatorStateInfo Info() const;
    List<Ptr<StateBehaviour>> Behaviours() const;
    double Time() const { return m_current.time; }
    void SetTime(double seconds) { m_current.time = seconds; }

    optional<bool> loopOverride;

private:
    using Transition = AnimatorController::Transition;

    struct StateData {
        i32 nameHash;
        i32 fullPathHash;
        List<Ptr<StateBehaviour>> behaviours = {};
        Ptr<BoundClip> bound = {};
    };
    struct Visit {
        int state = 0;
        double time = 0; ///< Seconds; runs on past the end of the clip.
    };
    struct Change {
        Visit visit;
        float fadeSeconds = 0;
    };

    const AnimatorController::State& StateOf(const Visit& visit) const {
        return m_controller->states[visit.state];
    }
    double LengthOf(const Visit& visit) const;
    bool Loops(const Visit& visit) const { return loopOverride.value_or(StateOf(visit).isLooping); }

    // Each of these answers false if a hook has cut the evaluation short.
    bool Advance(double seconds);
    bool Enter(const Change& change, bool raisesEarlierEvents);
    bool Notify(void (StateBehaviour::*hook)(Animator&, const AnimatorStateInfo&));
    bool RaiseEvents(double after, double until);
    bool Show();
    void Show(const Visit& visit, float weight, bool switches);

    optional<Change> TakeTransition(double timeBefore);
    /// The seconds since the transition's exit time; none while that is still ahead.
    optional<double> TimePastExit(const Transition& transition, double timeBefore) const;
    bool Holds(const AnimatorController::Condition& condition) const;

    Animator& m_animator;
    Ptr<AnimatorController> m_controller;
    List<StateData> m_states;
    List<double> m_values;

    Visit m_current;
    bool m_hasEntered = false;
    optional<Change> m_request;
    Visit m_fading; ///< Has had its exit, and is only still seen.
    double m_fadeSeconds = 0;
    double m_fadeLeft = 0;
    bool m_isStopped = false;
    bool m_isCutShort = false;
};

} // namespace kelm
