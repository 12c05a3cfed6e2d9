/*
 * Chains the steps that take a fresh start to a logged-in player, each step calling `next` to let
 * the following one run. `SystemInitializer::Load` picks the online or the offline chain, waits
 * for the sound system, and then marks its state as loaded. The online chain asks the server
 * whether the player exists before it creates or loads one, while the offline chain fills in a
 * local player. The lists behind `Clear` and `RegisterNotify` come from outside and have to be set
 * before those are called.
 */
#include "app/system_initializer.h"

#include "app/services/device_helpers.h"
#include "content/sound/middleware_sound_manager.h"
#include "core/format.h"
#include "core/kelm_utils.h"
#include "core/settings/config_manager.h"
#include "core/settings/mng_server_info.h"
#include "core/strings.h"
#include "core/utf.h"
#include "master/master_manager.h"
#include "master/player/const.h"
#include "net/server_errors.h"
#include "platform/device/wall_clock.h"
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

// Views, not copies: the arrays behind them have to live for as long as the lists can still be
// run. Until they are set both are empty, and running them does nothing.
std::span<void (*const)()> clearList, registerNotifyList;

/// The login without a server, after the tables that ship with the game.
template <class Chain>
void AddOfflineSteps(Chain& task) {
    // The local tables are not among these steps: `OfflineTask` loads them before it adds the
    // rest, and `PlayOffline` does not load them.
    task.Add("saved settings", KelmUtils::LoadAllSaveData);
    task.Add("tables", MasterManager::LoadAll);
    task.Add("login", LoginSteps::CreateUserAndLogin);
    // The clock at the device's time, the offline configuration, and a player for the managers.
    task.Add("success", [](Action<> next) {
        LogInOfflinePlayer();
        next();
    });
    task.Add("tutorial skip", MngTutorialFlag::SendTutorialSkip);
}

} // namespace

void OnlineTask::Play(Action<> onCompleted) {
    // The address has to be in place before the first step that sends a request.
    Protocol::Init(ConfigManager::HttpURL());
    SingleTask task;
    task.Add("local tables", MasterManager::LoadLocalAll);
    task.Add("saved settings", KelmUtils::LoadAllSaveData);
    task.Add("tables", MasterManager::LoadAll);
    task.Add("version", MngVersionData::SendGetVersion);
    task.Add("application settings", MngApplicationSettingData::SendLoadApplicationSetting);
    task.Add("login", LoginSteps::CreateUserAndLogin);
    task.Add("player exists", Weak(this, [this](Action<> next) {
                 Protocol::send_player_exist(Weak(this, [this, next](const RecvPlayerExistR& reply) {
                     // Kept in a member because the next step, which decides whether to create a
                     // player, reads it after this callback has called on.
                     m_isExistPlayer = reply.is_exist != 0;
                     next();
                 }));
             }));
    task.Add("player", Weak(this, [this](Action<> next) {
                 // A known player goes straight on and a new one is created under the default
                 // name, so the load that follows has a player in both cases.
                 m_isExistPlayer ? next()
                                 : Protocol::send_player_create(LoginSteps::DefaultPlayerName(), next);
             }));
    task.Add("load", LoginSteps::LoadPlayer);
    task.Add("clock", LoginSteps::SyncClock);
    task.Add("tutorial", LoginSteps::CheckTutorial);
    task.Add("success", [](Action<> next) { next(); });
    task.Add("tutorial skip", MngTutorialFlag::SendTutorialSkip);
    task.Play("OnlineTask", LoginSteps::AtMenuRate(std::move(onCompleted)));
}

void OfflineTask::Play(Action<> onCompleted) {
    SingleTask task;
    task.Add("local tables", MasterManager::LoadLocalAll);
    AddOfflineSteps(task);
    task.Play("OfflineTask", LoginSteps::AtMenuRate(std::move(onCompleted)));
}

void SystemInitializer::Load(Action<> onCompleted) {
    Load(m_onlineTask, m_offlineTask, std::move(onCompleted));
}

void SystemInitializer::Load(ISimpleTask& onlineTask, ISimpleTask& offlineTask, Action<> onCompleted) {
    if (m_state->isLoaded) {
        // This completion runs inside the call, so a caller must have finished its own
        // preparations before calling `Load`.
        if (onCompleted) onCompleted();
        return;
    }
    (KelmUtils::IsOffline() ? offlineTask : onlineTask).Play([state = m_state, onCompleted] {
        MiddlewareSoundManager::CallOrAdd([state, onCompleted] {
            // Set before the callback, which may then ask `IsLoaded` or call `Load` again and find
            // the work done.
            state->isLoaded = true;
            if (onCompleted) onCompleted();
        });
    });
}

void SystemInitializer::SetClearList(std::span<void (*const)()> clears) {
    clearList = clears;
}

void SystemInitializer::Clear() {
    for (const auto clear : clearList) clear();
}

void SystemInitializer::SetRegisterNotifyList(std::span<void (*const)()> registrations) {
    registerNotifyList = registrations;
}

void SystemInitializer::RegisterNotify() {
    // The flag is raised before the list runs and is not lowered again, so a list supplied after
    // the first call is not run.
    if (std::exchange(m_isRegisterEvent, true)) return;
    for (const auto registerNotify : registerNotifyList) registerNotify();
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
        // When the time is not accepted the chain stops here: the error is reported and `next` is
        // not called, so the later steps do not run and the load does not complete.
        MngServerInfo::SetServerTime(reply) ? next() : ServerErrors::OnError(RESULT_CODE::ERROR_GENERIC);
    });
}

string LoginSteps::DefaultPlayerName() {
    const string name = DeviceManager::GetUserNameAtDefault("Test Player") +
                        DateTime::FromUnixTime(WallClock::UnixTime()).ToString("MMdd");
    // The cut comes last, so a long device name pushes the date out: with a limit of 10, "Test
    // Player" and "0309" would give "Test Playe".
    return Utf16Prefix(name, GetValue(CONST_ID::MAX_PLAYER_NAME));
}

void LoginSteps::CheckTutorial(Action<> next) {
    MngTutorialFlag::IsEnded(TUTORIAL_FLAG::TUTORIAL_END) ? next()
                                                          : MngLessonData::SendQuestSuspendDelete(next);
}

Action<> LoginSteps::AtMenuRate(Action<> onCompleted) {
    return [onCompleted] {
        // The rate is set first, so that a callback which chooses another rate is not overruled.
        KelmUtils::FpsToMenu();
        if (onCompleted) onCompleted();
    };
}

void LoginSteps::PlayOffline(Action<> onCompleted) {
    SingleTaskWithTimeLog task;
    AddOfflineSteps(task);
    task.Play("OfflineLoginTask", AtMenuRate(std::move(onCompleted)));
}

} // namespace kelm
