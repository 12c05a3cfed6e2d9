#pragma once

#include "base/action.h"
#include "platform/scene/component.h"

namespace kelm {

/// Tells a player who has left the game that stamina is full, or that an expedition is back.
/// Does nothing offline or before the login.
namespace LocalNotificationManager {
/// Both notices below, after cancelling what was scheduled.
void Reserve();
void CancelAll();
/// When stamina will be full, if it is at half or less now.
void ReserveStamina();
/// When the running expedition comes back, unless that is past.
void ReserveExpedition();
bool IsHalfOrLessStamina();
} // namespace LocalNotificationManager

/// Gets the token by which the server can push to this device.
namespace RemoteNotificationRegistrar {
/// Calls back once: on the token, after ten seconds without one, or at once when offline or done before. The
/// wait for the token runs on `sceneObject`.
void Register(const Ref<SceneNode>& sceneObject, Action<> onCompleted);
bool IsRegistering();
/// Empty until one has arrived.
const string& DeviceToken();
} // namespace RemoteNotificationRegistrar

} // namespace kelm
