#pragma once

#include "base/event.h"
#include "core/scene/cachable_behaviour.h"
#include "platform/tween/tween.h"

namespace kelm {

class Widget;

/// Animates the alpha of the widget that covers the whole screen, on its own object. Asking for the state
/// that the screen is in calls back at once, and asking for the fade that is running joins it. Any other
/// fade, and a jump, overtakes the running one: its tween stops, so that no late end step uncovers a screen
/// covered meanwhile. What waited for it is not lost: a forced fade the same way takes it over, to be called
/// once the screen is there; a fade the other way calls it as soon as its own start has been written; a jump
/// calls it when it jumps to that state, and otherwise leaves it waiting until the screen next reaches it.
class FadeAnimBehaviour : public CachableBehaviour {
public:
    enum class State { FADE_IN_COMPLETED, FADE_OUT, FADE_OUT_COMPLETED, FADE_IN };

    static constexpr float DURATION = 0.15f;

    // Uncovering; unless said otherwise in game time, over `DURATION`.
    void FadeIn() { FadeIn(false, DURATION, {}); }
    void FadeIn(Action<> onCompleted) { FadeIn(false, DURATION, std::move(onCompleted)); }
    void FadeIn(float duration, Action<> onCompleted) { FadeIn(false, duration, std::move(onCompleted)); }
    void FadeIn(bool isIgnoreTimeScale, Action<> onCompleted) {
        FadeIn(isIgnoreTimeScale, DURATION, std::move(onCompleted));
    }
    /// Joins a running fade-in, whatever its time; calls back at once when uncovered.
    void FadeIn(bool isIgnoreTimeScale, float duration, Action<> onCompleted);
    void FadeInForce() { FadeInForce(false, DURATION, {}); }
    void FadeInForce(Action<> onCompleted) { FadeInForce(false, DURATION, std::move(onCompleted)); }
    void FadeInForce(float duration, Action<> onCompleted) {
        FadeInForce(false, duration, std::move(onCompleted));
    }
    /// From alpha 1 to 0, whatever the state; the widget is hidden at the end.
    void FadeInForce(bool isIgnoreTimeScale, float duration, Action<> onCompleted);
    /// Without `isFade`, calls back at once and changes nothing.
    void TryFadeIn(bool isFade, Action<> onCompleted);

    // Covering, likewise.
    void FadeOut() { FadeOut(false, DURATION, {}); }
    void FadeOut(Action<> onCompleted) { FadeOut(false, DURATION, std::move(onCompleted)); }
    void FadeOut(float duration, Action<> onCompleted) { FadeOut(false, duration, std::move(onCompleted)); }
    void FadeOut(bool isIgnoreTimeScale, Action<> onCompleted) {
        FadeOut(isIgnoreTimeScale, DURATION, std::move(onCompleted));
    }
    void FadeOut(bool isIgnoreTimeScale, float duration, Action<> onCompleted);
    void FadeOutForce() { FadeOutForce(false, DURATION, {}); }
    void FadeOutForce(Action<> onCompleted) { FadeOutForce(false, DURATION, std::move(onCompleted)); }
    void FadeOutForce(float duration, Action<> onCompleted) {
        FadeOutForce(false, duration, std::move(onCompleted));
    }
    /// Shows the widget, from alpha 0 to 1, whatever the state.
    void FadeOutForce(bool isIgnoreTimeScale, float duration, Action<> onCompleted);
    void TryFadeOut(bool isFade, Action<> onCompleted);

    /// Uncovered (hidden, alpha 0) or covered (shown, alpha 1) at once.
    void CompleteFadeIn();
    void CompleteFadeOut();

    /// Writes `from` at once, then moves the alpha linearly to `to`; at the end writes `to` exactly and calls
    /// `onCompleted`. Neither happens once this object is destroyed.
    Tween DoFade(float from, float to, bool isIgnoreTimeScale, float duration, Action<> onCompleted);
    void OnUpdate(float alpha);

    State GetState() const { return m_state; }
    /// Fading, or covered.
    bool IsActive() const { return m_state != State::FADE_IN_COMPLETED; }

protected:
    void OnCreate() override { Init(); }

private:
    /// Hides the widget once: the screen starts uncovered.
    void Init();
    Widget& UIWidget();
    /// Stops the running fade and, once the new state is set, calls what waited for that state. What waited
    /// for the other one waits on, until the screen next reaches it.
    void Jump(State state, float alpha);

    Ref<Widget> m_uiWidget;
    State m_state = State::FADE_IN_COMPLETED;
    Event<> m_onCompletedFadeIn;
    Event<> m_onCompletedFadeOut;
    Tween m_tween;
    bool m_isInit = false;
};

} // namespace kelm
