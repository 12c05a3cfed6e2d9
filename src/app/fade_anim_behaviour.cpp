/*
 * Moves the alpha of a screen cover through four states, with a single tween and one waiting list
 * of callbacks per direction. FadeIn and FadeOut settle requests that are already met or under way
 * and leave the rest to the Force versions, which start a new tween. Waiting callbacks are called
 * only after the state has been set, so one that asks for another fade is judged by the current
 * state.
 */
#include "app/fade_anim_behaviour.h"

#include "platform/tween/ease.h"
#include "platform/widgets/widget.h"

namespace kelm {

KELM_COMPONENT(FadeAnimBehaviour)

void FadeAnimBehaviour::FadeIn(bool isIgnoreTimeScale, float duration, Action<> onCompleted) {
    Init();
    if (m_state == State::FADE_IN) return void(m_onCompletedFadeIn += std::move(onCompleted));
    if (m_state == State::FADE_IN_COMPLETED) return onCompleted();
    FadeInForce(isIgnoreTimeScale, duration, std::move(onCompleted));
}

void FadeAnimBehaviour::FadeInForce(bool isIgnoreTimeScale, float duration, Action<> onCompleted) {
    Init();
    m_tween.Kill();
    const Event<> fadeOut = m_onCompletedFadeOut.Take();
    m_state = State::FADE_IN;
    m_onCompletedFadeIn += std::move(onCompleted);
    m_tween = DoFade(1, 0, isIgnoreTimeScale, duration, Weak(this, [this] {
                         m_state = State::FADE_IN_COMPLETED;
                         // Hidden before the waiters are called, since one of them may start a
                         // fade-out, which has to leave the widget shown.
                         SetActive(false);
                         m_onCompletedFadeIn.Take()();
                     }));
    // Called last, because a callback may start a fade of its own. It then finds this tween and
    // stops it; called earlier, its tween would be overwritten by the assignment above.
    fadeOut();
}

void FadeAnimBehaviour::TryFadeIn(bool isFade, Action<> onCompleted) {
    isFade ? FadeIn(false, DURATION, std::move(onCompleted)) : onCompleted();
}

void FadeAnimBehaviour::FadeOut(bool isIgnoreTimeScale, float duration, Action<> onCompleted) {
    Init();
    if (m_state == State::FADE_OUT) return void(m_onCompletedFadeOut += std::move(onCompleted));
    if (m_state == State::FADE_OUT_COMPLETED) return onCompleted();
    FadeOutForce(isIgnoreTimeScale, duration, std::move(onCompleted));
}

void FadeAnimBehaviour::FadeOutForce(bool isIgnoreTimeScale, float duration, Action<> onCompleted) {
    Init();
    m_tween.Kill();
    const Event<> fadeIn = m_onCompletedFadeIn.Take();
    m_state = State::FADE_OUT;
    m_onCompletedFadeOut += std::move(onCompleted);
    // A finished fade-in or Init has hidden the widget, so without this the tween would run
    // unseen.
    SetActive(true);
    m_tween = DoFade(0, 1, isIgnoreTimeScale, duration, Weak(this, [this] {
                         m_state = State::FADE_OUT_COMPLETED;
                         m_onCompletedFadeOut.Take()();
                     }));
    fadeIn();
}

void FadeAnimBehaviour::TryFadeOut(bool isFade, Action<> onCompleted) {
    isFade ? FadeOut(false, DURATION, std::move(onCompleted)) : onCompleted();
}

void FadeAnimBehaviour::CompleteFadeIn() {
    Jump(State::FADE_IN_COMPLETED, 0);
}

void FadeAnimBehaviour::CompleteFadeOut() {
    Jump(State::FADE_OUT_COMPLETED, 1);
}

void FadeAnimBehaviour::Jump(State state, float alpha) {
    Init();
    m_tween.Kill();
    const bool covers = state == State::FADE_OUT_COMPLETED;
    // Only the callers who asked for the state jumped to hear now; the others go on waiting for the screen
    // to reach theirs.
    const Event<> reached = covers ? m_onCompletedFadeOut.Take() : m_onCompletedFadeIn.Take();
    m_state = state;
    OnUpdate(alpha);
    SetActive(covers);
    reached();
}

Tween FadeAnimBehaviour::DoFade(float from, float to, bool isIgnoreTimeScale, float duration,
                                Action<> onCompleted) {
    // A fade that is overtaken is not continued from where it stood: stopped at alpha 0.4, a
    // forced fade-out starts again from 0.
    OnUpdate(from);
    return TweenUtils::To(
               this, [this](float alpha) { OnUpdate(alpha); }, from, to, duration)
        .SetEase(Ease::Linear)
        .SetUnscaled(isIgnoreTimeScale)
        .OnCompleteSafe(this, [this, to, onCompleted = std::move(onCompleted)] {
            OnUpdate(to);
            onCompleted();
        });
}

void FadeAnimBehaviour::OnUpdate(float alpha) {
    UIWidget().SetAlpha(alpha);
}

void FadeAnimBehaviour::Init() {
    // The fades and Jump call this first, as they may come before OnCreate. The flag then keeps
    // OnCreate from hiding a widget that a fade has already shown.
    if (std::exchange(m_isInit, true)) return;
    SetActive(false);
}

Widget& FadeAnimBehaviour::UIWidget() {
    if (!m_uiWidget) m_uiWidget = GetComponent<Widget>();
    return *m_uiWidget;
}

} // namespace kelm
