#include "ui/effects/animation_players.h"

#include "ui/buttons/button_event.h"

namespace kelm {
namespace {

List<Ref<AnimeEventHandler>> holdingBackKey;

} // namespace

KELM_COMPONENT(AnimationPlayer)
KELM_COMPONENT(AnimeEventHandler)
KELM_COMPONENT(AnimePlayer)

void AnimationPlayer::SetActive(bool active) {
    m_isPlaying = active;
    SceneNode::SetActive(active);
}

void AnimationPlayer::Play(Action<> onEnded) {
    if (!m_animator->Controller()) return onEnded();
    m_onEnded = std::move(onEnded);
    SetActive(false); // back to the first state
    SetActive(true);
    m_animator->Evaluate(0);
}

void AnimationPlayer::Stop(bool callEvent) {
    if (!m_isPlaying) return;
    SetActive(false);
    if (callEvent) Finish();
}

void AnimationPlayer::OnLateUpdate() {
    if (!m_isIgnoreAutoStop && m_animator->CurrentState().normalizedTime >= 1) Stop(true);
}

bool AnimeEventHandler::IsPlayingAny() {
    std::erase_if(holdingBackKey,
                  [](const Ref<AnimeEventHandler>& handler) { return !handler || !handler->m_isPlaying; });
    return !holdingBackKey.empty();
}

Ref<SceneObject> AnimeEventHandler::Root() const {
    return m_root ? Ref<SceneObject>(m_root) : GetSceneObject();
}

void AnimeEventHandler::OnCreate() {
    if (!m_isPlaying) Root()->SetActive(false);
}

void AnimeEventHandler::Play(Action<> onCompleted) {
    m_onCompleted = std::move(onCompleted);
    m_isPlaying = true;
    std::erase(holdingBackKey, Ref(this));
    if (!m_canReleaseBackKey) holdingBackKey.push_back(this);
    Root()->SetActive(true);
    const Ref<Animator> animator = GetComponent<Animator>();
    animator->Play(Animator::CURRENT_STATE);
    animator->Evaluate(0);
}

void AnimeEventHandler::Stop() {
    if (IsActiveAndEnabled()) OnComplete();
}

void AnimeEventHandler::Replay() {
    Stop();
    GetSceneObject()->SetActive(false);
    GetSceneObject()->SetActive(true);
    Stop();
    Play();
}

// The callback stays, so that each end, a skip after the last cue among them, calls it again.
void AnimeEventHandler::OnComplete() {
    const Action<> completed = m_onCompleted;
    completed();
    GetComponent<Animator>()->Stop();
    Root()->SetActive(false);
    m_isPlaying = false;
}

void AnimeEventHandler::OnTrigger(AnimationTag tag) {
    if (tag == AnimationTag::END) OnComplete();
    if (tag == AnimationTag::COMMON_1) mOnCommon();
    if (tag == AnimationTag::COMMON_2) mOnCommon2();
}

void AnimeEventHandler::OnAnimationEvent(const AnimationEvent& event) {
    if (const optional<AnimationTag> tag = ParseEnum<AnimationTag>(event.value)) OnTrigger(*tag);
}

void AnimePlayer::OnCreate() {
    m_fadeUI->SetActive(m_isReady);
}

void AnimePlayer::Ready() {
    m_isReady = true;
    m_fadeUI->SetActive(true);
}

void AnimePlayer::Play(Action<> onCompleted) {
    Ready();
    m_fadeUI->mReleased = Weak(m_animation, &AnimeEventHandler::Stop);
    m_animation->Play(Weak(this, [this, onCompleted] {
        m_isReady = false;
        m_fadeUI->SetActive(false);
        m_fadeUI->mReleased = {};
        onCompleted();
    }));
}

} // namespace kelm
