#pragma once

#include "base/action.h"

namespace kelm {

/// Tells a player who has left the game that stamina is full, or that an expedition is back.
/// Does nothing offline or before the login.
namespace LocalNotificationManager {
void Reserve();
void CancelAll();
} // namespace LocalNotificationManager

/// Gets the token by which the server can push to this device.
namespace RemoteNotificationRegistrar {
/// Calls back once: on the token, after ten seconds without one, or at once when offline or done before.
void Register(Action<> onCompleted);
bool IsRegistering();
/// Empty until one has arrived.
const string& DeviceToken();
} // namespace RemoteNotificationRegistrar

} // namespace kelm
