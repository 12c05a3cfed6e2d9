#pragma once

#include "base/action.h"
#include "core/scene/cachable_behaviour.h"

namespace kelm {

/// Starts the crash-report service and keeps it on only for the players whom the saved switches sample. Its
/// component lives, from the first task, on an object of its own name for the whole run.
class CrashReportManager : public CachableBehaviour {
public:
    /// The component, made the first time.
    static const Ref<CrashReportManager>& CreateInstance();
    /// Before the login: loads the switches that the last run saved, then `Init`.
    static void PlayInitTask(Action<> onCompleted);
    /// After the login: `Setup`.
    static void PlaySetupTask(Action<> onCompleted);

    /// The service's key for this application, a setting of the deployment.
    string GetApiKey() const;
    /// Starts the service, switched on or off by the saved switches, and with their logging.
    void Init(Action<> onCompleted);
    /// Keeps the service on only for a player whom the saved modulus samples, and saves the server's
    /// switches, which take effect at the next start.
    void Setup(Action<> onCompleted);
    /// 1 turns on the service's own log, 2 forwards the game's log lines, anything else neither.
    void SetLoggingType(u8 type);
    /// Names the player to the service by a pseudonym when the modulus divides the user id; false for a
    /// modulus of 0 and for a player who is not sampled.
    bool SetUserId(u64 userId, u64 mod);
    void Disable();

private:
    void OnApplicationPause(bool paused) override;

    /// Whether the service was started switched on in this run.
    bool m_isEnabled = false;
    static inline Ref<CrashReportManager> m_instance;
};

namespace InstallTrackingManager {
/// Starts the service, the first time.
void Init(Action<> onCompleted);
void SendTutorialEndEvent();
} // namespace InstallTrackingManager

} // namespace kelm
