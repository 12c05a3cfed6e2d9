#include "app/services/social_game_network.h"

#include "app/busy_flag.h"
#include "app/scene_loader.h"
#include "app/system/timeout_checker.h"
#include "core/kelm_utils.h"
#include "master/texts/local_system_text.h"
#include "platform/device/outside_services.h"
#include "ui/dialogs/ok_dialog.h"

namespace kelm::SocialGameNetwork {

namespace {

constexpr float TIMEOUT_TIME = 60;

BusyFlag processing;
bool isTimeout = false;

} // namespace

bool IsProcessing() {
    return processing.IsSet();
}

bool IsAuthenticated() {
    return GamesService::IsSignedIn();
}

bool CanAuthenticate() {
    return KelmUtils::IsOffline() || GamesService::CanSignIn();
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
    // The service signs the player in without a scene of its own, so `sceneObject` serves only the retry.
    GamesService::SignIn([settle = processing.Until(), sceneObject, onCompleted](bool isSuccess) {
        settle();
        if (!isTimeout) return onCompleted(isSuccess);
        OpenTimeoutDialog([sceneObject, onCompleted] { Authenticate(sceneObject, onCompleted); });
    });
}

void AchieveAchievement(const string& achievementId, Action<> onCompleted) {
    if (CallIfOffline(onCompleted)) return;
    isTimeout = false;
    const auto finish = New<Action<>>(processing.Until(std::move(onCompleted)));
    GamesService::ReportProgress(achievementId, 100, [finish](bool) { finish->Take()(); });
    TimeoutChecker::Check([finish] { return !*finish; }, TIMEOUT_TIME,
                          [finish] {
                              isTimeout = true;
                              finish->Take()();
                          });
}

} // namespace kelm::SocialGameNetwork
