#pragma once

#include "platform/scene/component.h"

namespace kelm {

class FadeAnimBehaviour;

/// The one entry to the fade that covers the whole screen, placed with the fade widget in the local system
/// scene. Asking for the state that the screen is in calls back at once, and asking for the fade that is
/// running joins it; see `FadeAnimBehaviour` for the rest. Without a registered manager and its fade, every
/// request calls back at once.
class FadeManager : public Component {
public:
    static constexpr float DURATION = 0.15f;

    /// Uncovers the screen.
    static void FadeIn(Action<> onCompleted = {});
    static void FadeIn(float duration, Action<> onCompleted = {});
    static void FadeInIgnoreTimeScale(Action<> onCompleted = {});
    static void FadeInIgnoreTimeScale(float duration, Action<> onCompleted = {});
    static void TryFadeIn(bool isFade, Action<> onCompleted = {});
    /// Uncovers the screen at once and stops a fade that is running: what waited to be uncovered hears now,
    /// what waited to be covered waits until the screen is covered again; then `onCompleted`.
    static void CompleteFadeIn(Action<> onCompleted = {});

    /// Covers the screen.
    static void FadeOut(Action<> onCompleted = {});
    static void FadeOut(float duration, Action<> onCompleted = {});
    static void FadeOutIgnoreTimeScale(Action<> onCompleted = {});
    static void FadeOutIgnoreTimeScale(float duration, Action<> onCompleted = {});
    static void TryFadeOut(bool isFade, Action<> onCompleted = {});
    /// Covers the screen at once, likewise.
    static void CompleteFadeOut(Action<> onCompleted = {});

    /// Whether there is a fade to drive.
    static bool IsValid();
    static bool IsInvalid() { return !IsValid(); }
    /// Whether the screen is covered, wholly or in part.
    static bool IsActive();

protected:
    /// The first manager serves; a later one removes its own object.
    void OnCreate() override;
    void OnDestroy() override;

private:
    static void Fade(bool covers, bool isIgnoreTimeScale, float duration, Action<> onCompleted);
    /// Neither waits for the fade that is running.
    static void Jump(bool covers, Action<> onCompleted);

    Ref<FadeAnimBehaviour> m_systemFade;
    static inline Ref<FadeManager> m_instance;
    KELM_FIELDS(m_systemFade)
};

} // namespace kelm
