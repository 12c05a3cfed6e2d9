/*
 * Takes the player from the title to a loaded game in one chain of server requests and questions.
 * A step that does not call `next` ends the login: a version mismatch leads back to the title, and
 * a transfer that is given up runs `mCancel`. The existence request leaves its answer in
 * `m_isExistPlayer`, which decides whether a name is asked. The name dialog stays open over
 * refused attempts and closes when the server has created the player.
 */
#include "title/login/online_login_task.h"

#include "app/errors/local_error_dialog_scene.h"
#include "app/scene_loader.h"
#include "app/services/crash_report_manager.h"
#include "app/system_initializer.h"
#include "app/web/web_view_dialog_ui.h"
#include "core/kelm_utils.h"
#include "core/settings/build_info.h"
#include "core/settings/config_manager.h"
#include "core/settings/save_data_manager.h"
#include "core/strings.h"
#include "master/master_manager.h"
#include "master/texts/local_system_text.h"
#include "platform/device/device.h"
#include "protocol/messages/system.h"
#include "title/choice_dialog_ui.h"
#include "title/login/producer_name_ui.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/managers/mng_application_setting_data.h"
#include "userdata/managers/mng_authentication.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm::title {

namespace {

/// Any difference counts, also a version that is newer than the required one.
void CheckVersion(Action<> next) {
    const string required = MngApplicationSettingData::AppVersion();
    // Compared as whole text, with no notion of older or newer. A blank requirement switches the
    // check off.
    if (IsNullOrWhiteSpace(required) || required == BuildInfo::APP_VERSION) return next();
    // `next` is left out on purpose of the flow: the login ends here, and after the store page the
    // title starts again, so the next login meets the same check.
    OkDialogUI::OpenWithoutTitle(MngApplicationSettingData::AppUpdateMessage(), [] {
        Device::OpenUrl(MngApplicationSettingData::StoreUrl());
        SceneTypeExt::LoadTitle();
    });
}

} // namespace

void OnlineLoginTask::Play(Action<> onCompleted) {
    SingleTaskWithTimeLog task;
    task.Add("crash reports", CrashReportManager::PlayInitTask);
    task.Add("saved settings", KelmUtils::LoadAllSaveData);
    // Must come before the version step, which reads the required version, the message and the
    // store address from these settings.
    task.Add("application settings", MngApplicationSettingData::SendLoadApplicationSetting);
    task.Add("version", CheckVersion);
    task.Add("tables", MasterManager::LoadAll);
    // Must come before the login, because a transfer saves the id of the account taken over during
    // this step.
    task.Add("first start", Weak(this, &OnlineLoginTask::CheckFirstStart));
    task.Add("login", LoginSteps::CreateUserAndLogin);
    // Its answer steers the next step, so the two must stay in this order.
    task.Add("player exists", Weak(this, &OnlineLoginTask::SendPlayerExist));
    task.Add("player", Weak(this, &OnlineLoginTask::CreatePlayerIfMissing));
    task.Add("load", LoginSteps::LoadPlayer);
    task.Add("clock", LoginSteps::SyncClock);
    task.Add("crash report set-up", CrashReportManager::PlaySetupTask);
    task.Add("tutorial", LoginSteps::CheckTutorial);
    task.Add("success", [](Action<> next) { next(); });
    task.Add("tutorial skip", MngTutorialFlag::SendTutorialSkip);
    task.Play("OnlineLoginTask", LoginSteps::AtMenuRate(std::move(onCompleted)));
}

string OnlineLoginTask::ToMessage(RESULT_CODE code) {
    using Text = LOCAL_SYSTEM_TEXT_ID;
    switch (code) {
    case RESULT_CODE::ERROR_NGWORD_FOUND: return ToText(Text::ERROR_NGWORD_FOUND);
    case RESULT_CODE::ERROR_PLAYER_NAME_EMPTY: return ToText(Text::ERROR_PLAYER_NAME_EMPTY);
    case RESULT_CODE::ERROR_PLAYER_NAME_LENGTH: return ToText(Text::ERROR_PLAYER_NAME_LENGTH);
    case RESULT_CODE::ERROR_PLAYER_FREE_COMMENT_LENGTH: return ToText(Text::ERROR_PLAYER_FREE_COMMENT_LENGTH);
    default: return {};
    }
}

void OnlineLoginTask::CheckFirstStart(Action<> next) {
    // With a dummy id there is no first start to detect, so the terms and the start choice are
    // skipped.
    if (ConfigManager::IsUseDummyUUID()) return next();
    m_isLoadingUUID = true;
    const string savedId = SaveDataManager::Load(MngAuthentication::GetKey(ConfigManager::ServerType()));
    m_isLoadingUUID = false;
    // An account id for this server type means that this installation has been through the first start.
    if (!IsNullOrWhiteSpace(savedId)) return next();
    // The terms come first, and the start choice opens from their callback.
    m_policyCheckUI->Open(Weak(this, [this, next] {
        m_backupCheckUI->Open(Weak(this, [this, next](GameStartType type) {
            // Every choice other than `CREATE` starts the transfer. It calls `next` only after
            // saving the new id; otherwise `mCancel` runs, which therefore has to be set before
            // this choice is made.
            type == GameStartType::CREATE ? next() : m_dataBackupTask.Play(mCancel, next);
        }));
    }));
}

void OnlineLoginTask::SendPlayerExist(Action<> next) {
    Protocol::send_player_exist(Weak(this, [this, next](const RecvPlayerExistR& reply) {
        m_isExistPlayer = reply.is_exist == 1;
        // Reported before `next`, so the listener knows the answer before a name is asked. A new
        // player is reported as false, although one exists by the end of the login.
        mRecvPlayerExist(m_isExistPlayer);
        next();
    }));
}

void OnlineLoginTask::CreatePlayerIfMissing(Action<> next) {
    m_isExistPlayer ? next() : AskName(next);
}

void OnlineLoginTask::AskName(Action<> next) {
    // Runs only when the server accepts the name. After a refusal the dialog keeps its text, and
    // another tap sends a new request.
    const Action<> onCreated = Weak(this, [this, next] {
        m_producerNameUI->Close();
        next();
    });
    m_producerNameUI->Open([onCreated](const string& name) {
        // A refusal such as `ERROR_PLAYER_NAME_LENGTH` is turned into its own text by `ToMessage`;
        // a code outside its list is passed on as an empty one.
        Protocol::send_player_create(
            name, onCreated, [](RESULT_CODE code) { LocalErrorDialogScene::OnError(ToMessage(code)); });
    });
}

} // namespace kelm::title
