#pragma once

#include <memory>
#include <span>

#include "base/action.h"
#include "platform/scene/component.h"

namespace kelm {

/// Tells a player who has left the game that stamina is full, or that an expedition is back.
/// Does nothing offline or before the login.
namespace LocalNotificationManager {
/// The notices, whose values are their ids on the device.
enum NotificationType : i32 { STAMINA = 0, EXPEDITION = 1 };
inline constexpr NotificationType ALL_NOTIFICATION_TYPES[] = {STAMINA, EXPEDITION};

/// Not logged in during this run, or offline.
bool IsInvalid();
/// Half the maximum stamina, rounded down.
u32 HalfStamina();
bool IsHalfOrLessStamina();
/// Both notices below, after cancelling what was scheduled.
void Reserve();
void CancelAll();
/// Cancels every notice, whether or not the manager is valid.
void DoCancelAll();
/// When stamina will be full, if it is at half or less now.
void ReserveStamina();
/// When the running expedition comes back, unless that is past.
void ReserveExpedition();
} // namespace LocalNotificationManager

/// The device's side of the notices.
namespace LocalNotifier {
void AskForNotificationPermission();
/// Shows a notice after `latencyOfSeconds`.
void Reserve(i32 latencyOfSeconds, i32 id, const string& title, const string& message, const string& ticker);
/// Withdraws the notices of these ids, in the list's order.
void CancelAll(std::span<const i32> allIds);
} // namespace LocalNotifier

/// Asks for nothing and calls back at once: a device without a push service.
class RemoteNorificationRegistrarBase {
public:
    virtual ~RemoteNorificationRegistrarBase() = default;

    virtual void Register(const Ref<SceneNode>& sceneObject, Action<> onCompleted) { onCompleted(); }

    /// Empty until one has arrived.
    const string& DeviceToken() const { return m_deviceToken; }

    /// While the token is waited for.
    bool IsRegistering = false;
    /// Once registration has ended: with a token, on the time-out, or when the push service refused.
    bool IsRegistered = false;

protected:
    string m_deviceToken;
};

/// Waits at most ten seconds for the push service's token.
class RemoteNotificationRegistrarDesktop : public RemoteNorificationRegistrarBase {
public:
    static constexpr float RECEPTION_TIMEOUT_TIME = 10; ///< Seconds of real time.

    void Register(const Ref<SceneNode>& sceneObject, Action<> onCompleted) override;

private:
    void OnReceivedRegistrationId(const string& token);

    Action<> mOnReceivedRegistrationId;
    /// The token handler answers only while the registrar lives.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

/// Gets the token by which the server can push to this device.
namespace RemoteNotificationRegistrar {
/// Made on first use, for the whole run.
RemoteNorificationRegistrarBase& Instance();
/// Calls back once: on the token, after ten seconds without one, or at once when offline or done before. The
/// wait for the token runs on `sceneObject`.
void Register(const Ref<SceneNode>& sceneObject, Action<> onCompleted);
bool IsRegistering();
/// Empty until one has arrived.
const string& DeviceToken();
} // namespace RemoteNotificationRegistrar

} // namespace kelm
