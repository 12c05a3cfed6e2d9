#pragma once

#include "base/action.h"

/// The fade that covers the whole screen. Asking for the state that the screen is in calls back at once, and
/// asking for the fade that is running joins it. Any other request first ends the running fade, with its
/// callbacks. Before the local system scene exists, everything calls back at once.
namespace kelm::FadeManager {

constexpr float DURATION = 0.15f;

/// Uncovers the screen.
void FadeIn(Action<> onCompleted = {});
void FadeIn(float duration, Action<> onCompleted = {});
void FadeInIgnoreTimeScale(Action<> onCompleted = {});
void FadeInIgnoreTimeScale(float duration, Action<> onCompleted = {});
void TryFadeIn(bool isFade, Action<> onCompleted = {});
/// Uncovers the screen at once, and ends a fade that is running, with its callbacks.
void CompleteFadeIn(Action<> onCompleted = {});

/// Covers the screen.
void FadeOut(Action<> onCompleted = {});
void FadeOut(float duration, Action<> onCompleted = {});
void FadeOutIgnoreTimeScale(Action<> onCompleted = {});
void FadeOutIgnoreTimeScale(float duration, Action<> onCompleted = {});
void TryFadeOut(bool isFade, Action<> onCompleted = {});
/// Covers the screen at once, and ends a fade that is running, with its callbacks.
void CompleteFadeOut(Action<> onCompleted = {});

/// Whether there is a fade to drive. Without one, every request calls back at once.
bool IsValid();
inline bool IsInvalid() {
    return !IsValid();
}
/// Whether the screen is covered, wholly or in part.
bool IsActive();

} // namespace kelm::FadeManager
