/*
 * Runs one-shot animations and reports their end in two ways. An AnimationPlayer checks its
 * animator's normalized time at each late update and stops itself, while an AnimeEventHandler
 * waits for the clip's END event. AnimePlayer adds a backdrop to a handler: a tap on it and the
 * END event both lead to the handler's OnComplete, whose callback hides the backdrop again. Each
 * Play runs Init first, since Init leaves things hidden and would otherwise undo the start.
 */
#include "ui/effects/animation_players.h"

#include "ui/buttons/button_event.h"

#include <algorithm>

namespace kelm {
// Filled by OnCreate and emptied by OnDestroy; a handler created with m_canReleaseBackKey set
// stays out, so IsPlayingAny does not see it.
List<Ref<AnimeEventHandler>> AnimeEventHandler::m_list;

KELM_COMPONENT(AnimationPlayer)
KELM_COMPONENT(AnimeEventHandler)
KELM_COMPONENT(AnimePlayer)

void AnimationPlayer::SetActive(bool active) {
    m_isPlaying = active;
    SceneNode::SetActive(active);
}

void AnimationPlayer::Init() {
    if (m_isInitialized) return;
    // Raised before SetActive, so that an Init reached again from there returns at once.
    m_isInitialized = true;
    SetActive(true);
    m_isDestroy = !m_animator->Controller();
    m_stateNameFullPathHash = m_animator->CurrentState().fullPathHash;
    SetActive(false);
}

void AnimationPlayer::Play(Action<> onEnded) {
    Init();
    if (m_isDestroy) return onEnded();
    m_onEnded = std::move(onEnded);
    SetActive(true);
    m_animator->Play(m_stateNameFullPathHash, 0);
    m_animator->Evaluate(0);
}

void AnimationPlayer::Stop(bool callEvent) {
    if (!m_isPlaying) return;
    // Off before the callback, so that a Play called from it is not switched off again.
    SetActive(false);
    if (callEvent) Finish();
}

void AnimationPlayer::OnLateUpdate() {
    if (m_isPlaying && !m_isIgnoreAutoStop && m_animator->CurrentState().normalizedTime >= 1) Stop(true);
}

bool AnimeEventHandler::IsPlayingAny() {
    return std::ranges::any_of(
        m_list, [](const Ref<AnimeEventHandler>& handler) { return handler && handler->m_isPlaying; });
}

Ref<Animator> AnimeEventHandler::Animtor() const {
    return m_animtor ? Ref<Animator>(m_animtor) : GetComponent<Animator>();
}

Ref<SceneObject> AnimeEventHandler::Root() const {
    if (m_root) return m_root;
    return HasParent() ? GetParent()->GetSceneObject() : GetSceneObject();
}

void AnimeEventHandler::OnCreate() {
    Init();
    if (!m_canReleaseBackKey) m_list.push_back(this);
}

void AnimeEventHandler::OnDestroy() {
    std::erase(m_list, Ref(this));
    mCompleted = {};
    mOnCommon = {};
    mOnCommon2 = {};
}

void AnimeEventHandler::Init() {
    if (m_isInit) return;
    m_isInit = true;
    m_rootPath = GetRootPath();
    Animtor()->Stop();
    Root()->SetActive(false);
}

void AnimeEventHandler::Play(Action<> onCompleted) {
    Init();
    mCompleted = std::move(onCompleted);
    const Ref<Animator> animator = Animtor();
    animator->Stop();
    animator->Play(Animator::CURRENT_STATE);
    m_isPlaying = true;
    Root()->SetActive(true);
    animator->Evaluate(0);
}

void AnimeEventHandler::Play() {
    Play({});
}

void AnimeEventHandler::Stop() {
    Init();
    if (IsActiveAndEnabled()) OnComplete();
}

void AnimeEventHandler::Replay() {
    Stop();
    GetSceneObject()->SetActive(false);
    GetSceneObject()->SetActive(true);
    Stop();
    Play();
}

// The callback stays: each end calls it again.
void AnimeEventHandler::OnComplete() {
    // A copy, so that the callback may replace or clear mCompleted while it runs. m_isPlaying
    // stays true until it returns.
    const Action<> completed = mCompleted;
    completed();
    Animtor()->Stop();
    Root()->SetActive(false);
    m_isPlaying = false;
}

void AnimeEventHandler::OnTrigger(AnimationTag tag) {
    Init();
    if (tag == AnimationTag::END) OnComplete();
    if (tag == AnimationTag::COMMON_1) mOnCommon();
    if (tag == AnimationTag::COMMON_2) mOnCommon2();
}

void AnimeEventHandler::OnAnimationEvent(const AnimationEvent& event) {
    if (const optional<AnimationTag> tag = ParseEnum<AnimationTag>(event.value)) OnTrigger(*tag);
}

void AnimePlayer::Init() {
    if (m_isInit) return;
    m_isInit = true;
    m_fadeUI->SetActive(false);
}

void AnimePlayer::Ready() {
    m_fadeUI->SetActive(true);
}

void AnimePlayer::Play(Action<> onCompleted) {
    Init();
    Ready();
    m_fadeUI->mReleased = Weak(m_animation, &AnimeEventHandler::Stop);
    m_animation->Play(Weak(this, [this, onCompleted] {
        m_fadeUI->SetActive(false);
        // Taken off at the end, so that a later tap on the backdrop does not complete the
        // animation again.
        m_fadeUI->mReleased = {};
        onCompleted();
    }));
}

} // namespace kelm
