/*
 * Drives one full-screen cover between clear and opaque, and calls back when the change is done.
 * The free functions differ only in target, duration and clock, and all that fade pass through one
 * helper to the component in `instance`, whose `OnUpdate` then moves the alpha frame by frame.
 * Without that component a request completes at once, so nobody waits for a fade that cannot run.
 */
#include "app/frame/fade_manager.h"

#include "base/event.h"
#include "platform/scene/time.h"
#include "platform/widgets/widget.h"

namespace kelm {

/// Animates the widget that covers the screen. The first one created serves `FadeManager`.
class FadeAnimBehaviour : public Component {
public:
    static inline Ref<FadeAnimBehaviour> instance;

    bool IsActive() const { return m_covers || m_isFading; }

    /// A duration of 0 jumps.
    void Fade(bool covers, float duration, bool isIgnoreTimeScale, const Action<>& onCompleted) {
        // A request for the target already set joins the running fade, which keeps its own
        // duration and clock, or completes at once when the screen is at rest. A duration of 0
        // passes this test by, so that it can cut a running fade short.
        if (covers == m_covers && duration > 0) {
            m_isFading ? void(m_onCompleted += onCompleted) : onCompleted();
            return;
        }
        // Taken out now but called only after the new fade is set up and `onCompleted` is queued.
        // An overtaken callback may therefore start yet another fade, which then finds a
        // consistent state and overtakes this one in turn.
        const Event<> overtaken = m_onCompleted.Take();
        m_covers = covers;
        m_isFading = duration > 0;
        m_duration = duration;
        m_elapsed = 0;
        m_isIgnoreTimeScale = isIgnoreTimeScale;
        Show(m_isFading ? 0 : 1);
        if (m_isFading) m_onCompleted += onCompleted;
        overtaken();
        if (duration <= 0) onCompleted();
    }

private:
    void OnCreate() override {
        if (!instance) instance = this;
        // With `m_covers` still false this gives alpha 0 and deactivates the cover, so the screen
        // starts out clear.
        Show(1);
    }

    void OnUpdate() override {
        if (!m_isFading) return;
        m_elapsed += m_isIgnoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        // Decided before `Show`, so the last frame shows exactly 1 however far the time has
        // overshot. With a duration of 0.15 and 0.05 elapsed the progress is a third: alpha 1/3
        // when covering, 2/3 when uncovering.
        m_isFading = m_elapsed < m_duration;
        Show(m_isFading ? m_elapsed / m_duration : 1);
        // The fade is over and the queue emptied before anyone is called, so a callback can start
        // the next fade from here.
        if (!m_isFading) m_onCompleted.Take()();
    }

    void Show(float progress) {
        m_cover->SetAlpha(m_covers ? progress : 1 - progress);
        // The cover stays active while it fades or covers, and goes inactive only once the screen
        // is fully clear.
        m_cover->SetActive(IsActive());
    }

    Ref<Widget> m_cover;
    bool m_covers = false; ///< Where the last fade leads.
    bool m_isFading = false;
    bool m_isIgnoreTimeScale = false;
    float m_duration = 0;
    float m_elapsed = 0;
    Event<> m_onCompleted;
    KELM_FIELDS(m_cover)
};
KELM_COMPONENT(FadeAnimBehaviour)

namespace FadeManager {

namespace {

// Values for `covers`: fading in means uncovering the screen.
constexpr bool IN = false, OUT = true;
constexpr bool GAME_TIME = false, REAL_TIME = true;

void Fade(bool covers, float duration, bool isIgnoreTimeScale, const Action<>& onCompleted) {
    const Ref<FadeAnimBehaviour> fade = FadeAnimBehaviour::instance;
    fade ? fade->Fade(covers, duration, isIgnoreTimeScale, onCompleted) : onCompleted();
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
    // Without a fade the cover is left as it is, and only the callback runs.
    isFade ? FadeIn(onCompleted) : onCompleted();
}
void CompleteFadeIn(Action<> onCompleted) {
    Fade(IN, 0, REAL_TIME, onCompleted);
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
    Fade(OUT, 0, REAL_TIME, onCompleted);
}

bool IsActive() {
    return FadeAnimBehaviour::instance && FadeAnimBehaviour::instance->IsActive();
}

} // namespace FadeManager
} // namespace kelm
