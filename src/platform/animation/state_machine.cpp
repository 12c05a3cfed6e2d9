/*
 * Plays one controller for one animator. `Evaluate` either enters a state, for a request or the
 * first start, or advances the present one and then looks for an open transition. Both ways pose
 * the objects through bound clips, raise clip events and call the behaviours. Any of these may
 * call back into the machine, so the steps return false once `m_isCutShort` is set, and the rest
 * of the evaluation is dropped. `m_current` is the state being played and `m_fading` the one left
 * last, still shown until `m_fadeLeft` runs out.
 */
#include "platform/animation/state_machine.h"

#include "base/log.h"

#include <algorithm>

namespace kelm {
namespace {

/// A very short clip in a very long frame raises the events of no more than this many laps.
constexpr double MAX_LAPS_PER_STEP = 100;

// `RaiseEvents` leaves out its lower bound, so starting from here includes an event at exactly
// `time`, such as one at 0.
double JustBefore(double time) {
    return time - 1e-6;
}

} // namespace

StateMachine::StateMachine(Animator& animator, Ptr<AnimatorController> controller)
    : m_animator(animator), m_controller(std::move(controller)), m_values(m_controller->parameters.size()) {
    for (const AnimatorController::State& state : m_controller->states) {
        // `m_states` runs parallel to the controller's states, so one index serves both.
        m_states.push_back({AnimatorId(state.name).hash, AnimatorId("Base Layer." + state.name).hash});
        for (const auto& behaviour : state.behaviours)
            m_states.back().behaviours.push_back(behaviour.Create());
    }
}

void StateMachine::Request(int state, float fadeSeconds, float normalizedTime) {
    Visit visit{state < 0 ? m_current.state : state};
    // Half of a 4 s clip starts at 2 s. A time that is negative or not finite is ignored.
    if (normalizedTime > 0 && std::isfinite(normalizedTime)) visit.time = normalizedTime * LengthOf(visit);
    m_request = {visit, fadeSeconds};
    // `m_isCutShort` stays as it is: after a `Stop` and a new request in one hook, the present
    // evaluation still ends, and the next one enters the state.
    m_isStopped = false;
}

void StateMachine::Stop() {
    // The first flag lasts until a request or restart; the second ends only the evaluation under
    // way, and the next one that runs clears it.
    m_isStopped = m_isCutShort = true;
}

void StateMachine::Restart() {
    m_current = {};
    m_request.reset();
    m_fadeLeft = 0;
    // With `m_hasEntered` false, the next `Enter` calls no exit hook and does not fade.
    m_hasEntered = m_isStopped = false;
    m_isCutShort = true;
    // Only triggers are cleared; other parameters keep their values.
    for (size_t i = 0; i < m_values.size(); ++i)
        if (m_controller->parameters[i].isTrigger) m_values[i] = 0;
}

void StateMachine::Rebind() {
    for (StateData& state : m_states) state.bound = nullptr;
}

int StateMachine::FindState(i32 hash) const {
    for (int i = 0; i < m_states.Count(); ++i)
        if (m_states[i].nameHash == hash || m_states[i].fullPathHash == hash) return i;
    return -1;
}

double* StateMachine::FindValue(i32 hash) {
    for (size_t i = 0; i < m_values.size(); ++i)
        if (m_controller->parameters[i].hash == hash) return &m_values[i];
    return nullptr;
}

AnimatorStateInfo StateMachine::Info() const {
    const StateData& state = m_states[m_current.state];
    const double length = LengthOf(m_current);
    return {state.nameHash, state.fullPathHash, static_cast<float>(m_current.time / length),
            static_cast<float>(length), Loops(m_current)};
}

List<Ptr<StateBehaviour>> StateMachine::Behaviours() const {
    List<Ptr<StateBehaviour>> all;
    for (const StateData& state : m_states)
        all.insert(all.end(), state.behaviours.begin(), state.behaviours.end());
    return all;
}

double StateMachine::LengthOf(const Visit& visit) const {
    const Ptr<AnimationClip>& clip = StateOf(visit).clip;
    // Above 0 in every case, so that times can be divided by it.
    return clip && clip->Length() > 0 ? clip->Length() : 1;
}

void StateMachine::Evaluate(double seconds) {
    if (m_isStopped) return;
    m_isCutShort = false;
    if (m_request || !m_hasEntered) {
        // The request is cleared before entering, so one made by a hook meanwhile survives for the
        // next evaluation. Entering uses up this one: `seconds` is not added.
        Enter(std::exchange(m_request, {}).value_or(Change{m_current}), false);
        return;
    }
    const double before = m_current.time;
    // A request from a hook takes precedence over the transitions.
    if (!Advance(seconds) || m_request) return;
    if (const optional<Change> change = TakeTransition(before)) Enter(*change, true);
}

bool StateMachine::Advance(double seconds) {
    const double before = m_current.time;
    m_current.time += seconds * StateOf(m_current).speed;
    m_fading.time += seconds * StateOf(m_fading).speed;
    m_fadeLeft -= seconds;
    // Posed first, so that events and update hooks find the objects where this step put them.
    return Show() && RaiseEvents(before, m_current.time) && Notify(&StateBehaviour::OnStateUpdate);
}

bool StateMachine::Enter(const Change& change, bool raisesEarlierEvents) {
    // Lowered before the exit hooks, so that a visit whose exit is cut short is not exited again
    // later.
    const bool wasInState = std::exchange(m_hasEntered, false);
    if (wasInState && !Notify(&StateBehaviour::OnStateExit)) {
        // Stopped on the way out: the move stands, and its entry waits. A restart has undone it.
        if (m_isStopped) m_current = change.visit;
        return false;
    }
    // Only one state can fade out: a change in the middle of a fade drops the older one.
    m_fading = std::exchange(m_current, change.visit);
    m_fadeLeft = m_fadeSeconds = wasInState ? change.fadeSeconds : 0;
    m_hasEntered = true;
    // Other states may have written the same fields since the last visit, so the switched ones
    // must be set again.
    if (const Ptr<BoundClip>& bound = m_states[m_current.state].bound) bound->Forget();
    // A transition may land past the start, so events from 0 up to there are raised too. A request
    // for 2 s passes over those before 2 s.
    return Notify(&StateBehaviour::OnStateEnter) && Show() &&
           RaiseEvents(JustBefore(raisesEarlierEvents ? 0 : m_current.time), m_current.time);
}

bool StateMachine::Notify(void (StateBehaviour::*hook)(Animator&, const AnimatorStateInfo&)) {
    for (const Ptr<StateBehaviour>& behaviour : m_states[m_current.state].behaviours) {
        Guarded("State behaviour", [&] { ((*behaviour).*hook)(m_animator, Info()); });
        if (m_isCutShort) return false;
    }
    return true;
}

bool StateMachine::RaiseEvents(double after, double until) {
    const Ptr<AnimationClip>& clip = StateOf(m_current).clip;
    if (!clip || clip->Events().empty()) return true;
    const double length = LengthOf(m_current);
    const double lastLap = Loops(m_current) ? std::floor(until / length) : 0;
    // An event counts if it lies after `after` and not later than `until`. With a 2 s loop, going
    // from 1.5 to 4.5 s covers laps 0 to 2 and raises an event at 0.5 twice, for 2.5 and 4.5. The
    // clamp also turns the lap -1 that `JustBefore(0)` yields into 0.
    const double firstLap =
        std::clamp(std::floor(after / length), std::max(lastLap - MAX_LAPS_PER_STEP, 0.0), lastLap);
    for (int lap = 0; lap <= lastLap - firstLap; ++lap) {
        for (const AnimationEvent& event : clip->Events()) {
            const double time = (firstLap + lap) * length + event.time;
            if (time <= after || time > until) continue;
            // Looked up for each event and tested again, since a receiver may destroy another. All
            // of them hear the event before a stop takes effect.
            for (const auto& receiver : m_animator.GetComponents<AnimationEventReceiver>())
                if (receiver) Guarded("Animation event", [&] { receiver->OnAnimationEvent(event); });
            if (m_isCutShort) return false;
        }
    }
    return true;
}

bool StateMachine::Show() {
    const bool isFading = m_fadeLeft > 0;
    // The old state is laid down in full and the new one blended over it: with 0.2 s left of a 0.5
    // s fade, at 0.6. Only the new one switches texts and activity.
    if (isFading) Show(m_fading, 1, false);
    if (!m_isCutShort)
        Show(m_current, isFading ? static_cast<float>(1 - m_fadeLeft / m_fadeSeconds) : 1, true);
    return !m_isCutShort;
}

void StateMachine::Show(const Visit& visit, float weight, bool switches) {
    const Ptr<AnimationClip>& clip = StateOf(visit).clip;
    if (!clip) return;
    Ptr<BoundClip>& slot = m_states[visit.state].bound;
    if (!slot) slot = New<BoundClip>(clip, m_animator.OwnObject());
    const Ptr<BoundClip> bound = slot; // A hook may rebind.
    const double length = LengthOf(visit);
    // At 5 s, a 2 s clip shows 1 s if it loops, else its end.
    const auto time =
        static_cast<float>(Loops(visit) ? std::fmod(visit.time, length) : std::min(visit.time, length));
    bound->Blend(time, weight);
    if (switches) bound->Switch(time);
}

optional<StateMachine::Change> StateMachine::TakeTransition(double timeBefore) {
    const List<Transition>& fromAnywhere = m_controller->anyStateTransitions;
    for (const List<Transition>* list : {&fromAnywhere, &StateOf(m_current).transitions}) {
        for (const Transition& transition : *list) {
            // Otherwise a condition that stays true would enter the same state over and over. A
            // state's own transitions may lead back to itself.
            if (list == &fromAnywhere && transition.to == m_current.state) continue;
            const optional<double> surplus = TimePastExit(transition, timeBefore);
            if (!surplus ||
                !std::ranges::all_of(transition.conditions, [&](const auto& each) { return Holds(each); }))
                continue;
            // Triggers are used up only by the transition taken; one that fails on another
            // condition leaves them set.
            for (const auto& condition : transition.conditions)
                if (m_controller->parameters[condition.parameter].isTrigger)
                    m_values[condition.parameter] = 0;
            return Change{{transition.to, *surplus}, transition.fadeSeconds};
        }
    }
    return {};
}

optional<double> StateMachine::TimePastExit(const Transition& transition, double timeBefore) const {
    if (!transition.exitTime) return 0;
    const double length = LengthOf(m_current), now = m_current.time;
    double exit = *transition.exitTime * length;
    if (now < exit) return {};
    const bool comesRound = Loops(m_current) && *transition.exitTime <= 1;
    // Moves the exit to its latest lap. In a 2 s loop with exit time 0.75, a step from 3.4 to 3.6
    // s moves it from 1.5 to 3.5 and leaves 0.1 s over, where the next state starts.
    if (comesRound) exit += std::floor((now - exit) / length) * length;
    if (exit >= timeBefore) return now - exit;
    // An exit passed in an earlier step is closed until the next lap if it comes round; else it
    // stays open, for conditions met later, with nothing to carry over.
    return comesRound ? optional<double>() : 0;
}

bool StateMachine::Holds(const AnimatorController::Condition& condition) const {
    using Test = AnimatorController::Condition::Test;
    const double value = m_values[condition.parameter];
    switch (condition.test) {
    case Test::Equal: return value == condition.value;
    case Test::NotEqual: return value != condition.value;
    case Test::Less: return value < condition.value;
    default: return value > condition.value;
    }
}

} // namespace kelm
