#include "app/services/social_game_network.h"

#include "app/scene_loader.h"
#include "app/system/timeout_checker.h"
#include "core/kelm_utils.h"
#include "master/texts/local_system_text.h"
#include "platform/device/outside_services.h"
#include "ui/dialogs/ok_dialog.h"

namespace kelm::SocialGameNetwork {

namespace {

constexpr float TIMEOUT_TIME = 60;

bool isProcessing = false;
bool isTimeout = false;

} // namespace

bool IsProcessing() {
    return isProcessing;
}

bool IsAuthenticated() {
    return GamesService::IsSignedIn();
}

bool CanAuthenticate() {
    // Every client of the service may try to sign in; a refusal is the sign-in's own answer.
    return true;
}

string Name() {
    return GamesService::Name();
}

void OpenAchievementUI() {
    GamesService::ShowAchievements();
}

bool CallIfOffline(const Action<>& onAction) {
    if (!KelmUtils::IsOffline()) return false;
    onAction();
    return true;
}

void OpenTimeoutDialog(Action<> onOK) {
    OkCancelDialogUI::Open(ToText(LOCAL_SYSTEM_TEXT_ID::ERROR_SOCIAL_GAME_NETWORK_TIMEOUT_TITLE),
                           ToText(LOCAL_SYSTEM_TEXT_ID::ERROR_SOCIAL_GAME_NETWORK_TIMEOUT_MESSAGE),
                           std::move(onOK), SceneTypeExt::LoadTitle);
}

void Authenticate(const Ref<SceneNode>& sceneObject, Action<bool> onCompleted) {
    if (CallIfOffline([onCompleted] { onCompleted(true); })) return;
    isTimeout = false;
    isProcessing = true;
    // The service signs the player in without a scene of its own, so `sceneObject` serves only the retry.
    // Only the first answer counts.
    const auto isAnswered = New<bool>(false);
    GamesService::SignIn([isAnswered, sceneObject, onCompleted](bool isSuccess) {
        if (std::exchange(*isAnswered, true)) return;
        isProcessing = false;
        if (!isTimeout) return onCompleted(isSuccess);
        OpenTimeoutDialog([sceneObject, onCompleted] { Authenticate(sceneObject, onCompleted); });
    });
}

namespace {

/// Reports the achievement; its answer or the time-out, whichever comes first, ends the report. `check` runs
/// the time-out's watch.
template <class RunCheck>
void Achieve(const string& achievementId, Action<> onCompleted, RunCheck check) {
    if (CallIfOffline(onCompleted)) return;
    isTimeout = false;
    const auto isAchieved = New<bool>(false);
    isProcessing = true;
    const auto finish = [isAchieved, onCompleted] {
        if (std::exchange(*isAchieved, true)) return;
        isProcessing = false;
        onCompleted();
    };
    GamesService::ReportProgress(achievementId, 100, [finish](bool) { finish(); });
    check([isAchieved] { return *isAchieved; },
          [isAchieved, finish] {
              isTimeout = true;
              finish();
          });
}

} // namespace

void AchieveAchievement(const string& achievementId, Action<> onCompleted) {
    Achieve(achievementId, std::move(onCompleted), [](Func<bool()> isAchieved, Action<> onTimeout) {
        TimeoutChecker::Check(std::move(isAchieved), TIMEOUT_TIME, std::move(onTimeout));
    });
}

void AchieveAchievement(const Ref<SceneNode>& sceneObject, const string& achievementId,
                        Action<> onCompleted) {
    Achieve(achievementId, std::move(onCompleted),
            [sceneObject](Func<bool()> isAchieved, Action<> onTimeout) {
                TimeoutChecker::Check(sceneObject, std::move(isAchieved), TIMEOUT_TIME, std::move(onTimeout));
            });
}

} // namespace kelm::SocialGameNetwork
