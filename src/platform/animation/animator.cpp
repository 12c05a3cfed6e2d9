/*
 * Poses the listed animators from a frame hook: `OnEnable` adds to the list, and the sweep in
 * `EvaluateAll` takes the disabled and destroyed out. An `Animator` holds settings and hands the
 * playing to a `StateMachine`, which `Machine` makes on first need and `SetController` drops.
 * Requests, parameters and times go straight into that machine and show at its next evaluation.
 */
#include "platform/animation/animator.h"

#include "base/log.h"
#include "base/numeric.h"
#include "platform/animation/state_machine.h"
#include "platform/scene/frame.h"
#include "platform/scene/time.h"

#include <algorithm>

namespace kelm {
namespace {

/// An animator that is disabled stays listed until the next frame's sweep.
std::vector<Ref<Animator>> animators;

void EvaluateAll() {
    std::erase_if(animators,
                  [](const auto& animator) { return !animator || !animator->IsActiveAndEnabled(); });
    // One that another's hook enables is posed in this frame too, so that it is never drawn unposed.
    for (size_t i = 0; i < animators.size(); ++i) {
        // Indexed, with the size read anew each time, because a hook run by `Evaluate` may append
        // to the list and move its storage.
        Animator* animator = animators[i].Get();
        if (!animator || !animator->IsActiveAndEnabled()) continue;
        animator->Evaluate(animator->IsUnscaled() ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }
}

const FrameHook evaluateHook(FramePhase::Animators, EvaluateAll);

} // namespace

KELM_COMPONENT(Animator)

StateMachine* Animator::Machine() const {
    // A controller without states gets no machine, so the machine can count on having a first
    // state.
    if (!m_machine && m_controller && !m_controller->states.empty())
        m_machine = New<StateMachine>(const_cast<Animator&>(*this), m_controller);
    return m_machine.Get();
}

void Animator::SetController(Ptr<AnimatorController> controller) {
    m_controller = std::move(controller);
    // Detached first, then stopped: an evaluation under way holds its own pointer to the old
    // machine and ends after the present hook.
    if (const Ptr<StateMachine> old = std::exchange(m_machine, {})) old->Stop();
}

void Animator::CrossFade(AnimatorId state, float fadeSeconds, float normalizedTime) {
    if (!Machine()) return;
    // `CURRENT_STATE` is let past the check; `FindState` gives -1 for it, which `Request` reads as
    // the present state.
    if (state.hash == CURRENT_STATE || HasState(state))
        m_machine->Request(m_machine->FindState(state.hash), fadeSeconds, normalizedTime);
    else
        Log::Warning("{} has no state of hash {}", m_controller->Key(), state.hash);
}

void Animator::Stop() {
    if (Machine()) m_machine->Stop();
}

bool Animator::HasState(AnimatorId state) const {
    return Machine() && m_machine->FindState(state.hash) >= 0;
}

AnimatorStateInfo Animator::CurrentState() const {
    return Machine() ? m_machine->Info() : AnimatorStateInfo{};
}

float Animator::PlaybackTime() const {
    return Machine() ? static_cast<float>(m_machine->Time()) : 0;
}

void Animator::SetPlaybackTime(float seconds) {
    if (Machine() && seconds >= 0 && std::isfinite(seconds)) m_machine->SetTime(seconds);
}

void Animator::SetLoopOverride(optional<bool> loops) {
    if (Machine()) m_machine->loopOverride = loops;
}

void Animator::SetValue(AnimatorId parameter, double value) {
    if (!Machine()) return;
    if (double* slot = m_machine->FindValue(parameter.hash))
        *slot = value;
    else
        Log::Warning("{} has no parameter of hash {}", m_controller->Key(), parameter.hash);
}

double Animator::GetValue(AnimatorId parameter) const {
    const double* slot = Machine() ? m_machine->FindValue(parameter.hash) : nullptr;
    return slot ? *slot : 0;
}

int Animator::GetInteger(AnimatorId parameter) const {
    return ToInt(GetValue(parameter));
}

List<Ptr<StateBehaviour>> Animator::AllBehaviours() const {
    return Machine() ? m_machine->Behaviours() : List<Ptr<StateBehaviour>>();
}

void Animator::Rebind() {
    // Uses the member, not `Machine()`, since a machine not yet made has nothing bound.
    if (m_machine) m_machine->Rebind();
}

void Animator::Evaluate(float seconds) {
    if (m_isEvaluating || !Machine()) return;
    const Ptr<StateMachine> machine = m_machine; // A hook may swap the controller.
    const double step = static_cast<double>(seconds) * m_speed;
    m_isEvaluating = true;
    // A negative or non-finite step counts as 0, yet the machine still runs: 0.02 s at speed -1
    // holds the pose but lets a requested state begin.
    Guarded("Animator", [&] { machine->Evaluate(step > 0 && std::isfinite(step) ? step : 0); });
    m_isEvaluating = false;
}

void Animator::OnEnable() {
    // One disabled and enabled again before the sweep is still listed; a second entry would
    // advance it twice a frame.
    if (std::find(animators.begin(), animators.end(), this) == animators.end()) animators.emplace_back(this);
}

void Animator::OnDisable() {
    if (m_machine && !IsActiveInHierarchy()) m_machine->Restart();
}

} // namespace kelm
