#pragma once

#include "base/action.h"
#include "base/ref.h"

#include <memory>

namespace kelm {
class SceneNode;

/// A device without a games service: signed in, and every sign-in and report succeeds at once.
class SocialGameNetworkBase {
public:
    virtual ~SocialGameNetworkBase() = default;

    virtual bool IsAuthenticated() const { return true; }
    /// Whether a sign-in can be tried on this device.
    virtual bool CanAuthenticate() const { return true; }
    virtual string Name() const { return ""; }
    /// `sceneObject` is the caller's scene.
    virtual void Authenticate(const Ref<SceneNode>& sceneObject, Action<bool> onCompleted);
    virtual void AchieveAchievement(const string& achievementId, Action<> onCompleted);
    virtual void AchieveAchievement(const Ref<SceneNode>& sceneObject, const string& achievementId,
                                    Action<> onCompleted);
    /// Tells the player that there is no achievements screen here.
    virtual void OpenAchievementUI();

    /// Whether an answer is awaited: set by a sign-in or a report, and cleared by the first of them to end.
    bool IsProcessing = false;
    /// The last report ran out of time; cleared when a sign-in or a report starts.
    bool IsTimeout = false;
};

/// The phone's games service.
class SocialGameNetworkAndroid : public SocialGameNetworkBase {
public:
    /// Seconds of real time that a report waits for the service's answer.
    static constexpr float TIMEOUT_TIME = 60.0f;

    /// Makes the service's client the one that answers.
    SocialGameNetworkAndroid();

    bool IsAuthenticated() const override;
    /// The service's own name.
    string Name() const override;
    /// Only the service's first answer counts. There is no time limit on signing in.
    void Authenticate(const Ref<SceneNode>& sceneObject, Action<bool> onCompleted) override;
    /// Calls back once: at the service's answer or after `TIMEOUT_TIME`, whichever comes first.
    void AchieveAchievement(const string& achievementId, Action<> onCompleted) override;
    /// The same, with the time-out watched on the scene object.
    void AchieveAchievement(const Ref<SceneNode>& sceneObject, const string& achievementId,
                            Action<> onCompleted) override;
    void OpenAchievementUI() override;

private:
    /// Sends the report; `check` watches for its end.
    void Achieve(const string& achievementId, Action<> onCompleted,
                 const Func<void(Func<bool()>, Action<>)>& check);

    /// The pending report has ended.
    bool m_isAchieved = false;
};

/// The games service of the device. Offline, everything succeeds at once without it.
namespace SocialGameNetwork {

/// Made on first use.
SocialGameNetworkBase& Instance();

bool IsProcessing();
bool IsAuthenticated();
bool CanAuthenticate();
string Name();
void OpenAchievementUI();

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

} // namespace SocialGameNetwork
} // namespace kelm
