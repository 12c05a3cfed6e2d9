/*
 * Ties one-shot callbacks to the states of an idol's basic motions. The manager holds one entry a
 * motion, each entry finds its loop and end behaviours by the motion's name, and the animator
 * fires them as it enters a loop or leaves an end state. The behaviours also reset the request
 * parameters on the way through.
 */
#include "model3d/animation/basic_anim.h"

#include "core/names/animator_names.h"

namespace kelm {
KELM_STATE_BEHAVIOUR(BasicAnimStartBehaviour)
KELM_STATE_BEHAVIOUR(BasicAnimLoopBehaviour)
KELM_STATE_BEHAVIOUR(BasicAnimEndBehaviour)

void BasicAnimStartBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    animator.SetInteger(AnimatorHash::ParamMotionId, static_cast<int>(IDOL_BASIC_MOTION_TYPE::IDLE));
    animator.SetBool(AnimatorHash::ParamInstant, false);
}

void BasicAnimLoopBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo&) {
    animator.SetBool(AnimatorHash::ParamBreak, false);
}

BasicAnimState::BasicAnimState(string name, const Ref<Animator>& animator)
    : m_name(std::move(name)), m_animator(animator) {
    m_loop = GetBehaviour<BasicAnimLoopBehaviour>(m_name, m_animator);
    m_end = GetBehaviour<BasicAnimEndBehaviour>(m_name, m_animator);
}

template <class T>
Ref<T> BasicAnimState::Current(Ref<T>& cached) const {
    // A failed search is not remembered, so a behaviour missing at construction can still be found
    // by a later call.
    if (!cached) cached = GetBehaviour<T>(m_name, m_animator);
    return cached;
}

void BasicAnimState::SetLoopStateOnEnter(Action<> action) {
    if (const auto loop = Current(m_loop)) loop->SetOnEnter(std::move(action));
}

void BasicAnimState::SetEndStateOnExit(Action<> action) {
    if (const auto end = Current(m_end)) end->SetOnExit(std::move(action));
}

BasicAnimManager::BasicAnimManager(const Ref<Animator>& animator) : m_animator(animator) {
    // `GetAnim` indexes by the enum's value, so the list must come in value order, from zero and
    // without gaps.
    for (const IDOL_BASIC_MOTION_TYPE type : IdolBasicMotionTypeUtils::List())
        m_anims.push_back(BasicAnimState(string(EnumName(type)), animator));
}

void BasicAnimManager::ClearAllEvent() {
    for (BasicAnimState& state : m_anims) {
        state.SetLoopStateOnEnter(nullptr);
        state.SetEndStateOnExit(nullptr);
    }
}

bool BasicAnimManager::IsIdling() const {
    return IsPlaying(AnimatorHash::IdleState);
}

} // namespace kelm
