#pragma once

#include "base/action.h"

/// The platform's games service. Offline, everything succeeds at once.
namespace kelm::SocialGameNetwork {

/// Whether an answer is awaited.
bool IsProcessing();
bool IsAuthenticated();
/// Whether a sign-in can be tried on this device.
bool CanAuthenticate();
string Name();

void Authenticate(Action<bool> onCompleted);
/// Reports an achievement as reached. Calls back once, after a minute at the latest.
void AchieveAchievement(const string& achievementId, Action<> onCompleted);
void OpenAchievementUI();

} // namespace kelm::SocialGameNetwork
