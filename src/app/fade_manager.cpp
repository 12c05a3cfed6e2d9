/*
 * Offers the screen fade as static calls: they choose direction, clock and duration, then go
 * through Fade or Jump to the one FadeAnimBehaviour of the current instance. Where there is no
 * such object, the callback runs at once, so a sequence that waits for a fade is not held up.
 */
#include "app/fade_manager.h"

#include "app/fade_anim_behaviour.h"

namespace kelm {

KELM_COMPONENT(FadeManager)

namespace {
// Names for the bool arguments of Fade and Jump. Both pairs are plain bools, so the compiler does
// not notice if they are passed in the wrong order.
constexpr bool IN = false, OUT = true;
constexpr bool GAME_TIME = false, REAL_TIME = true;
} // namespace

void FadeManager::OnCreate() {
    if (m_instance) return DestroySceneObject();
    m_instance = this;
}

void FadeManager::OnDestroy() {
    // A second copy, destroyed by OnCreate, must not take the pointer away from the first.
    if (m_instance.Get() == this) m_instance = {};
}

bool FadeManager::IsValid() {
    return m_instance && m_instance->m_systemFade;
}

bool FadeManager::IsActive() {
    return IsValid() && m_instance->m_systemFade->IsActive();
}

void FadeManager::Fade(bool covers, bool isIgnoreTimeScale, float duration, Action<> onCompleted) {
    if (IsInvalid()) return onCompleted();
    FadeAnimBehaviour& fade = *m_instance->m_systemFade;
    covers ? fade.FadeOut(isIgnoreTimeScale, duration, std::move(onCompleted))
           : fade.FadeIn(isIgnoreTimeScale, duration, std::move(onCompleted));
}

void FadeManager::Jump(bool covers, Action<> onCompleted) {
    if (IsValid())
        covers ? m_instance->m_systemFade->CompleteFadeOut() : m_instance->m_systemFade->CompleteFadeIn();
    // Runs with or without a screen to change, and after the callbacks that were already waiting
    // for the state jumped to.
    onCompleted();
}

void FadeManager::FadeIn(Action<> onCompleted) {
    Fade(IN, GAME_TIME, DURATION, std::move(onCompleted));
}
void FadeManager::FadeIn(float duration, Action<> onCompleted) {
    Fade(IN, GAME_TIME, duration, std::move(onCompleted));
}
// Unscaled time lets the fade finish even while the time scale is 0.
void FadeManager::FadeInIgnoreTimeScale(Action<> onCompleted) {
    Fade(IN, REAL_TIME, DURATION, std::move(onCompleted));
}
void FadeManager::FadeInIgnoreTimeScale(float duration, Action<> onCompleted) {
    Fade(IN, REAL_TIME, duration, std::move(onCompleted));
}
void FadeManager::TryFadeIn(bool isFade, Action<> onCompleted) {
    // Without `isFade` the screen stays as it is, even if covered.
    isFade ? FadeIn(std::move(onCompleted)) : onCompleted();
}
void FadeManager::CompleteFadeIn(Action<> onCompleted) {
    Jump(IN, std::move(onCompleted));
}

void FadeManager::FadeOut(Action<> onCompleted) {
    Fade(OUT, GAME_TIME, DURATION, std::move(onCompleted));
}
void FadeManager::FadeOut(float duration, Action<> onCompleted) {
    Fade(OUT, GAME_TIME, duration, std::move(onCompleted));
}
void FadeManager::FadeOutIgnoreTimeScale(Action<> onCompleted) {
    Fade(OUT, REAL_TIME, DURATION, std::move(onCompleted));
}
void FadeManager::FadeOutIgnoreTimeScale(float duration, Action<> onCompleted) {
    Fade(OUT, REAL_TIME, duration, std::move(onCompleted));
}
void FadeManager::TryFadeOut(bool isFade, Action<> onCompleted) {
    isFade ? FadeOut(std::move(onCompleted)) : onCompleted();
}
// A fade-in under way is stopped, and its callbacks wait until the screen is next uncovered.
void FadeManager::CompleteFadeOut(Action<> onCompleted) {
    Jump(OUT, std::move(onCompleted));
}

} // namespace kelm
