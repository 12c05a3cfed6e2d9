#pragma once

#include "base/action.h"
#include "base/ref.h"

namespace kelm {
class SceneNode;
}

/// The platform's games service. Offline, everything succeeds at once.
namespace kelm::SocialGameNetwork {

/// Whether an answer is awaited: set by a sign-in or a report, and cleared by the first of them to end.
bool IsProcessing();
bool IsAuthenticated();
/// Whether a sign-in can be tried on this device.
bool CanAuthenticate();
string Name();

/// Runs `onAction` and answers true when the game is offline; answers false otherwise.
bool CallIfOffline(const Action<>& onAction);
/// After a report has timed out, asks to try again: OK runs `onOK`, cancel goes to the title.
void OpenTimeoutDialog(Action<> onOK);

/// Signs in on behalf of `sceneObject`, the caller's scene; a sign-in after a time-out asks to try again
/// with the same one.
void Authenticate(const Ref<SceneNode>& sceneObject, Action<bool> onCompleted);
/// Reports an achievement as reached. Calls back once, after a minute at the latest.
void AchieveAchievement(const string& achievementId, Action<> onCompleted);
/// The same, with the time-out watched on the scene object.
void AchieveAchievement(const Ref<SceneNode>& sceneObject, const string& achievementId, Action<> onCompleted);
void OpenAchievementUI();

} // namespace kelm::SocialGameNetwork
