#include "app/fade_manager.h"

#include "base/event.h"
#include "platform/scene/time.h"
#include "platform/widgets/widget.h"

namespace kelm {

/// Animates the widget that covers the screen. The first one created serves `FadeManager`.
class FadeAnimBehaviour : public Component {
public:
    enum class State { FADE_IN_COMPLETED, FADE_OUT, FADE_OUT_COMPLETED, FADE_IN };

    static inline Ref<FadeAnimBehaviour> instance;

    State GetState() const { return m_state; }
    bool IsActive() const { return m_state != State::FADE_IN_COMPLETED; }

    /// Joins a running fade-in; calls back at once when uncovered.
    void FadeIn(bool isIgnoreTimeScale, float duration, const Action<>& onCompleted) {
        if (m_state == State::FADE_IN) return void(m_onCompleted += onCompleted);
        if (m_state == State::FADE_IN_COMPLETED) return onCompleted();
        FadeInForce(isIgnoreTimeScale, duration, onCompleted);
    }
    /// Fades in whatever the state; a duration of 0 jumps.
    void FadeInForce(bool isIgnoreTimeScale, float duration, const Action<>& onCompleted) {
        DoFade(State::FADE_IN, isIgnoreTimeScale, duration, onCompleted);
    }
    void FadeOut(bool isIgnoreTimeScale, float duration, const Action<>& onCompleted) {
        if (m_state == State::FADE_OUT) return void(m_onCompleted += onCompleted);
        if (m_state == State::FADE_OUT_COMPLETED) return onCompleted();
        FadeOutForce(isIgnoreTimeScale, duration, onCompleted);
    }
    void FadeOutForce(bool isIgnoreTimeScale, float duration, const Action<>& onCompleted) {
        DoFade(State::FADE_OUT, isIgnoreTimeScale, duration, onCompleted);
    }

private:
    void OnCreate() override {
        if (!instance) instance = this;
        Show(0);
    }

    bool Covers() const { return m_state == State::FADE_OUT || m_state == State::FADE_OUT_COMPLETED; }

    /// A fade that is running is overtaken: its callbacks run now, and the new one starts from its own end.
    void DoFade(State fading, bool isIgnoreTimeScale, float duration, const Action<>& onCompleted) {
        const Event<> overtaken = m_onCompleted.Take();
        m_state = fading;
        m_duration = duration;
        m_elapsed = 0;
        m_isIgnoreTimeScale = isIgnoreTimeScale;
        m_onCompleted += onCompleted;
        overtaken();
        duration > 0 ? Show(0) : End();
    }

    void OnUpdate() override {
        if (m_state != State::FADE_IN && m_state != State::FADE_OUT) return;
        m_elapsed += m_isIgnoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        m_elapsed < m_duration ? Show(m_elapsed / m_duration) : End();
    }

    void End() {
        m_state = Covers() ? State::FADE_OUT_COMPLETED : State::FADE_IN_COMPLETED;
        Show(1);
        m_onCompleted.Take()();
    }

    /// The alpha runs linearly with the progress; uncovered, the widget is hidden.
    void Show(float progress) {
        m_cover->SetAlpha(Covers() ? progress : 1 - progress);
        m_cover->SetActive(IsActive());
    }

    Ref<Widget> m_cover;
    State m_state = State::FADE_IN_COMPLETED;
    bool m_isIgnoreTimeScale = false;
    float m_duration = 0;
    float m_elapsed = 0;
    Event<> m_onCompleted;
    KELM_FIELDS(m_cover)
};
KELM_COMPONENT(FadeAnimBehaviour)

namespace FadeManager {

namespace {

constexpr bool IN = false, OUT = true;
constexpr bool GAME_TIME = false, REAL_TIME = true;

void Fade(bool covers, float duration, bool isIgnoreTimeScale, const Action<>& onCompleted) {
    if (IsInvalid()) return onCompleted();
    const Ref<FadeAnimBehaviour> fade = FadeAnimBehaviour::instance;
    covers ? fade->FadeOut(isIgnoreTimeScale, duration, onCompleted)
           : fade->FadeIn(isIgnoreTimeScale, duration, onCompleted);
}

/// Neither waits for the fade that is running.
void Jump(bool covers, const Action<>& onCompleted) {
    if (IsValid()) {
        const Ref<FadeAnimBehaviour> fade = FadeAnimBehaviour::instance;
        covers ? fade->FadeOutForce(REAL_TIME, 0, {}) : fade->FadeInForce(REAL_TIME, 0, {});
    }
    onCompleted();
}

} // namespace

void FadeIn(Action<> onCompleted) {
    Fade(IN, DURATION, GAME_TIME, onCompleted);
}
void FadeIn(float duration, Action<> onCompleted) {
    Fade(IN, duration, GAME_TIME, onCompleted);
}
void FadeInIgnoreTimeScale(Action<> onCompleted) {
    Fade(IN, DURATION, REAL_TIME, onCompleted);
}
void FadeInIgnoreTimeScale(float duration, Action<> onCompleted) {
    Fade(IN, duration, REAL_TIME, onCompleted);
}
void TryFadeIn(bool isFade, Action<> onCompleted) {
    isFade ? FadeIn(onCompleted) : onCompleted();
}
void CompleteFadeIn(Action<> onCompleted) {
    Jump(IN, onCompleted);
}

void FadeOut(Action<> onCompleted) {
    Fade(OUT, DURATION, GAME_TIME, onCompleted);
}
void FadeOut(float duration, Action<> onCompleted) {
    Fade(OUT, duration, GAME_TIME, onCompleted);
}
void FadeOutIgnoreTimeScale(Action<> onCompleted) {
    Fade(OUT, DURATION, REAL_TIME, onCompleted);
}
void FadeOutIgnoreTimeScale(float duration, Action<> onCompleted) {
    Fade(OUT, duration, REAL_TIME, onCompleted);
}
void TryFadeOut(bool isFade, Action<> onCompleted) {
    isFade ? FadeOut(onCompleted) : onCompleted();
}
void CompleteFadeOut(Action<> onCompleted) {
    Jump(OUT, onCompleted);
}

bool IsValid() {
    return bool(FadeAnimBehaviour::instance);
}

bool IsActive() {
    return IsValid() && FadeAnimBehaviour::instance->IsActive();
}

} // namespace FadeManager
} // namespace kelm
