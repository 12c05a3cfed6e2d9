/*
 * Passes sign-ins and achievement reports from the free functions at the end to one shared
 * games-service object, made when first needed. Offline, a request is answered on the spot and
 * does not reach that object. Online, it goes to the platform's games service, and the answer
 * comes back through a callback that first updates the shared `IsProcessing` and `IsTimeout` and
 * then calls the caller. Reports are also raced against a time-out; sign-ins are not.
 */
#include "app/services/social_game_network.h"

#include "app/scene_loader.h"
#include "app/system/timeout_checker.h"
#include "core/kelm_utils.h"
#include "master/texts/local_system_text.h"
#include "platform/device/outside_services.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"

namespace kelm {

// The callback runs before this returns, so a caller must have its own state ready before it asks.
void SocialGameNetworkBase::Authenticate(const Ref<SceneNode>& /*sceneObject*/, Action<bool> onCompleted) {
    onCompleted(true);
}

void SocialGameNetworkBase::AchieveAchievement(const string& /*achievementId*/, Action<> onCompleted) {
    onCompleted();
}

void SocialGameNetworkBase::AchieveAchievement(const Ref<SceneNode>& /*sceneObject*/,
                                               const string& /*achievementId*/, Action<> onCompleted) {
    onCompleted();
}

void SocialGameNetworkBase::OpenAchievementUI() {
    InfoBarUI::Open("Achievements cannot be opened on this platform");
}

SocialGameNetworkAndroid::SocialGameNetworkAndroid() {
    GamesService::Activate();
}

bool SocialGameNetworkAndroid::IsAuthenticated() const {
    return GamesService::IsSignedIn();
}

string SocialGameNetworkAndroid::Name() const {
    return GamesService::Name();
}

void SocialGameNetworkAndroid::OpenAchievementUI() {
    GamesService::ShowAchievements();
}

void SocialGameNetworkAndroid::Authenticate(const Ref<SceneNode>& /*sceneObject*/, Action<bool> onCompleted) {
    IsTimeout = false;
    IsProcessing = true;
    const auto isAnswered = New<bool>(false);
    // Copies of this callback share the one `isAnswered`. The first answer reads false and leaves
    // true behind; a repeated answer reads true and stops. `IsProcessing` is cleared before
    // `onCompleted`, so a request started from inside `onCompleted` keeps the mark it sets.
    GamesService::SignIn([this, isAnswered, onCompleted](bool isSuccess) {
        if (std::exchange(*isAnswered, true)) return;
        IsProcessing = false;
        onCompleted(isSuccess);
    });
}

void SocialGameNetworkAndroid::Achieve(const string& achievementId, Action<> onCompleted,
                                       const Func<void(Func<bool()>, Action<>)>& check) {
    IsTimeout = false;
    // Must be cleared before `check` starts: a true left over from the previous report would make
    // the new watch look finished from its first look.
    m_isAchieved = false;
    IsProcessing = true;
    // The service's answer and the time-out both end the report; whichever comes second finds it ended. The
    // report's own mark keeps a late answer from ending the next report, whose start clears `m_isAchieved`.
    const auto isEnded = New<bool>(false);
    // The state is settled before `onCompleted` runs, because `onCompleted` may start the next
    // report, which resets the same fields.
    const auto end = [this, isEnded, onCompleted] {
        if (std::exchange(*isEnded, true)) return;
        m_isAchieved = true;
        IsProcessing = false;
        onCompleted();
    };
    // The service's verdict is dropped: a refused report ends just as an accepted one does. If the
    // answer comes during this call, `m_isAchieved` is already true when `check` begins.
    GamesService::ReportProgress(achievementId, 100, [end](bool) { end(); });
    check([this] { return m_isAchieved; },
          [this, end] {
              // Set before `end`, so that `onCompleted` can already tell a time-out from an
              // answer.
              IsTimeout = true;
              end();
          });
}

void SocialGameNetworkAndroid::AchieveAchievement(const string& achievementId, Action<> onCompleted) {
    Achieve(achievementId, std::move(onCompleted), [](Func<bool()> isAchieved, Action<> onTimeout) {
        TimeoutChecker::Check(std::move(isAchieved), TIMEOUT_TIME, std::move(onTimeout));
    });
}

void SocialGameNetworkAndroid::AchieveAchievement(const Ref<SceneNode>& sceneObject,
                                                  const string& achievementId, Action<> onCompleted) {
    Achieve(achievementId, std::move(onCompleted),
            [sceneObject](Func<bool()> isAchieved, Action<> onTimeout) {
                TimeoutChecker::Check(sceneObject, std::move(isAchieved), TIMEOUT_TIME, std::move(onTimeout));
            });
}

namespace SocialGameNetwork {

namespace {

// Pending callbacks hold a bare pointer to this object, so it must not be replaced while an answer
// is awaited.
std::unique_ptr<SocialGameNetworkBase> m_instance;
/// The time-out dialog's cancel.
const Action<> m_onCancelTimeout = [] { SceneTypeExt::Load(SceneType::TitleScene); };

} // namespace

// Making the object also activates the service, so even a plain query such as `Name` does so when
// it comes first.
SocialGameNetworkBase& Instance() {
    if (!m_instance) m_instance = std::make_unique<SocialGameNetworkAndroid>();
    return *m_instance;
}

bool IsProcessing() {
    return Instance().IsProcessing;
}

bool IsAuthenticated() {
    return Instance().IsAuthenticated();
}

bool CanAuthenticate() {
    return Instance().CanAuthenticate();
}

string Name() {
    return Instance().Name();
}

void OpenAchievementUI() {
    Instance().OpenAchievementUI();
}

// True means that `onAction` has already run, so the caller must return at once or its callback
// would run a second time.
bool CallIfOffline(const Action<>& onAction) {
    if (!KelmUtils::IsOffline()) return false;
    onAction();
    return true;
}

void OpenTimeoutDialog(Action<> onOK) {
    OkCancelDialogUI::Open(ToText(LOCAL_SYSTEM_TEXT_ID::ERROR_SOCIAL_GAME_NETWORK_TIMEOUT_TITLE),
                           ToText(LOCAL_SYSTEM_TEXT_ID::ERROR_SOCIAL_GAME_NETWORK_TIMEOUT_MESSAGE),
                           std::move(onOK), m_onCancelTimeout);
}

void Authenticate(const Ref<SceneNode>& sceneObject, Action<bool> onCompleted) {
    if (CallIfOffline([onCompleted] { onCompleted(true); })) return;
    // The sign-in clears `IsTimeout` as it starts, so the dialog opens only if a report times out
    // while the sign-in is pending. Example: report at 0 s, sign-in at 50 s, time-out at 60 s,
    // sign-in answer at 70 s. That answer is then dropped: OK starts over, offline check included,
    // and cancel leaves without calling `onCompleted`.
    Instance().Authenticate(sceneObject, [sceneObject, onCompleted](bool isSuccess) {
        if (!Instance().IsTimeout) return onCompleted(isSuccess);
        OpenTimeoutDialog([sceneObject, onCompleted] { Authenticate(sceneObject, onCompleted); });
    });
}

void AchieveAchievement(const string& achievementId, Action<> onCompleted) {
    if (CallIfOffline(onCompleted)) return;
    Instance().AchieveAchievement(achievementId, std::move(onCompleted));
}

void AchieveAchievement(const Ref<SceneNode>& sceneObject, const string& achievementId,
                        Action<> onCompleted) {
    if (CallIfOffline(onCompleted)) return;
    Instance().AchieveAchievement(sceneObject, achievementId, std::move(onCompleted));
}

} // namespace SocialGameNetwork
} // namespace kelm
