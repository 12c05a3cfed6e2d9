/*
 * Logs the player in and loads tables and settings as a chain of steps, with or without a server.
 * `Load` picks the chain, then sets the menu frame rate and waits for the sound system before it
 * sets `isLoaded`. The functions in `LoginSteps` are the pieces from which such chains are built.
 * `Dispose` resets both flags, after which a login can run again.
 */
#include "app/frame/system_initializer.h"

#include "app/frame/services/device_helpers.h"
#include "content/sound/middleware_sound_manager.h"
#include "core/format.h"
#include "core/kelm_utils.h"
#include "core/settings/config_manager.h"
#include "core/settings/mng_server_info.h"
#include "core/strings.h"
#include "master/master_manager.h"
#include "master/player/const.h"
#include "net/server_errors.h"
#include "protocol/messages/load.h"
#include "protocol/messages/system.h"
#include "userdata/managers/mng_application_setting_data.h"
#include "userdata/managers/mng_authentication.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_tutorial_flag.h"
#include "userdata/managers/mng_version_data.h"
#include "userdata/offline/offline_player.h"

namespace kelm {

namespace {

// Set at the very end of a login, whereas `isStartedDirectly` is set as soon as a direct start
// begins.
bool isLoaded = false;
bool isStartedDirectly = false;

// Makes sure that there is a player before the load step asks for one. A new name is the default
// plus month and day, so that 5 March adds "0305", and is then limited to the longest name
// allowed.
void CreatePlayerIfMissing(Action<> next) {
    Protocol::send_player_exist([next](const RecvPlayerExistR& reply) {
        if (reply.is_exist == 1) return next();
        const string name = DeviceManager::GetUserNameAtDefault("テストプレイヤー") +
                            DateTime::FromUnixTime(std::time(nullptr)).ToString("MMdd");
        Protocol::send_player_create(Limit(name, GetValue(CONST_ID::MAX_PLAYER_NAME)), next);
    });
}

void PlayOnlineTask(Action<> onCompleted) {
    Protocol::Init(ConfigManager::HttpURL());
    // Each step starts when the one before calls back, so the order is part of the logic: the
    // login comes before the questions about the player, and the player exists before it is
    // loaded.
    SingleTask task;
    task.Add("local tables", MasterManager::LoadLocalAll);
    task.Add("saved settings", KelmUtils::LoadAllSaveData);
    task.Add("tables", MasterManager::LoadAll);
    task.Add("version", MngVersionData::SendGetVersion);
    task.Add("application settings", MngApplicationSettingData::SendLoadApplicationSetting);
    task.Add("login", LoginSteps::CreateUserAndLogin);
    task.Add("player", CreatePlayerIfMissing);
    task.Add("load", LoginSteps::LoadPlayer);
    task.Add("clock", LoginSteps::SyncClock);
    task.Add("tutorial", LoginSteps::CheckTutorial);
    task.Play("OnlineTask", std::move(onCompleted));
}

void PlayOfflineTask(Action<> onCompleted) {
    // `PlayOffline` does not load the local tables itself, so they have to be there before it
    // starts.
    MasterManager::LoadLocalAll([onCompleted] { LoginSteps::PlayOffline(onCompleted); });
}

} // namespace

void SystemInitializer::Load() {
    // A live and its screen are two scenes, and both come here.
    if (!std::exchange(isStartedDirectly, true)) Load(PlayOnlineTask, PlayOfflineTask, {});
}

void SystemInitializer::Load(const Step& onlineTask, const Step& offlineTask, Action<> onCompleted) {
    // Once loaded, neither chain runs and the frame rate is left alone.
    if (isLoaded) return onCompleted();
    (KelmUtils::IsOffline() ? offlineTask : onlineTask)([onCompleted] {
        KelmUtils::FpsToMenu();
        MiddlewareSoundManager::CallOrAdd([onCompleted] {
            // Set before the callback, which may already ask `IsLoaded`.
            isLoaded = true;
            onCompleted();
        });
    });
}

bool SystemInitializer::IsLoaded() {
    return isLoaded;
}

void SystemInitializer::Dispose() {
    // Clearing only one flag would not do: `isLoaded` holds back every login, and
    // `isStartedDirectly` the one without arguments.
    isLoaded = isStartedDirectly = false;
}

void LoginSteps::CreateUserAndLogin(Action<> next) {
    MngAuthentication::SendUserCreateAndLogin(ConfigManager::ServerType(), std::move(next));
}

void LoginSteps::LoadPlayer(Action<> next) {
    Protocol::send_load(std::move(next));
}

void LoginSteps::SyncClock(Action<> next) {
    Protocol::send_ping([next](const RecvPingR& reply) {
        MngServerInfo::Init();
        // When the server's time is not accepted, the error handler runs instead of `next`, so the
        // chain goes no further.
        MngServerInfo::SetServerTime(reply.server_utc) ? next()
                                                       : ServerErrors::OnError(RESULT_CODE::ERROR_GENERIC);
    });
}

void LoginSteps::CheckTutorial(Action<> next) {
    // With the tutorial ended the chain goes on at once; otherwise `next` is handed to the delete
    // request.
    MngTutorialFlag::IsEnded(TUTORIAL_FLAG::TUTORIAL_END) ? next()
                                                          : MngLessonData::SendQuestSuspendDelete(next);
}

void LoginSteps::PlayOffline(Action<> onCompleted) {
    SingleTask task;
    task.Add("saved settings", KelmUtils::LoadAllSaveData);
    task.Add("tables", MasterManager::LoadAll);
    task.Add("login", CreateUserAndLogin);
    task.Add("player", [](Action<> next) {
        // This step finishes within the call, so it has to call `next` itself or the chain would
        // stop here.
        LogInOfflinePlayer();
        next();
    });
    task.Play("OfflineTask", std::move(onCompleted));
}

} // namespace kelm
