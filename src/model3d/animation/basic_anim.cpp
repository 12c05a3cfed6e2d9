#include "model3d/animation/basic_anim.h"

#include "core/names/animator_names.h"

namespace kelm {
namespace {

template <class T>
List<Ref<T>> BehavioursOf(const Ref<Animator>& animator) {
    return animator ? animator->GetBehaviours<T>() : List<Ref<T>>();
}

template <class T>
Ref<T> FindBehaviour(const Ref<Animator>& animator, IDOL_BASIC_MOTION_TYPE type) {
    for (const Ref<T>& behaviour : BehavioursOf<T>(animator))
        if (behaviour->StateName() == EnumName(type)) return behaviour;
    return nullptr;
}

} // namespace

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

void BasicAnimEndBehaviour::SetOnExit(Action<> onExit) {
    m_onExit = std::move(onExit);
    m_armed = nullptr;
}

void BasicAnimManager::SetEvents(IDOL_BASIC_MOTION_TYPE type, Action<> loopOnEnter, Action<> endOnExit) {
    if (const auto loop = FindBehaviour<BasicAnimLoopBehaviour>(m_animator, type))
        loop->OnEnter = std::move(loopOnEnter);
    if (const auto end = FindBehaviour<BasicAnimEndBehaviour>(m_animator, type))
        end->SetOnExit(std::move(endOnExit));
}

void BasicAnimManager::ClearAllEvent() {
    for (const auto& loop : BehavioursOf<BasicAnimLoopBehaviour>(m_animator)) loop->OnEnter = nullptr;
    for (const auto& end : BehavioursOf<BasicAnimEndBehaviour>(m_animator)) end->SetOnExit(nullptr);
}

bool BasicAnimManager::IsIdling() const {
    return IsPlaying(AnimatorHash::IdleState);
}

} // namespace kelm
