#pragma once

#include "base/action.h"

namespace kelm {

namespace CrashReportManager {
/// Before the login: loads the switches that the last run saved, then `Init`.
void PlayInitTask(Action<> onCompleted);
/// After the login: `Setup`.
void PlaySetupTask(Action<> onCompleted);

/// Starts the service, switched on or off by the saved switches, and with their logging.
void Init(Action<> onCompleted);
/// Keeps the service on only for a player whom the saved modulus samples, and saves the server's switches,
/// which take effect at the next start.
void Setup(Action<> onCompleted);
/// 1 turns on the service's own log, 2 forwards the game's log lines, anything else neither.
void SetLoggingType(u8 type);
/// Names the player to the service by a pseudonym when the modulus divides the user id; false for a modulus
/// of 0 and for a player who is not sampled.
bool SetUserId(u64 userId, u64 mod);
void Disable();
/// The service's key for this application, a setting of the deployment.
string GetApiKey();
void OnApplicationPause(bool paused);
} // namespace CrashReportManager

namespace InstallTrackingManager {
/// Starts the service, the first time.
void Init(Action<> onCompleted);
void SendTutorialEndEvent();
} // namespace InstallTrackingManager

} // namespace kelm
