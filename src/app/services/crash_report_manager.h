#pragma once

#include "base/action.h"

namespace kelm {

namespace CrashReportManager {
/// Before the login: starts the service by the switches that the last run saved.
void PlayInitTask(Action<> onCompleted);
/// After the login: samples by user id, and saves the server's switches for the next run.
void PlaySetupTask(Action<> onCompleted);
void OnApplicationPause(bool paused);
} // namespace CrashReportManager

namespace InstallTrackingManager {
/// Starts the service, the first time.
void Init(Action<> onCompleted);
void SendTutorialEndEvent();
} // namespace InstallTrackingManager

} // namespace kelm
