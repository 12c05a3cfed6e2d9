/*
 * Links the game to an account through a web page and then asks the server whether the link
 * exists; only a `success_flag` of 1 counts as yes. `DataBackupTask2` carries its new id through
 * the steps as a captured value and stores it last. `DataBackupTask` works with the current id of
 * `MngAuthentication`, so that id must be ready before its other steps.
 */
#include "title/login/data_backup_task.h"

#include "app/web/account_pages.h"
#include "app/web/oauth_view.h"
#include "core/kelm_utils.h"
#include "core/settings/config_manager.h"
#include "core/settings/save_data_manager.h"
#include "core/task.h"
#include "master/texts/local_system_text.h"
#include "protocol/messages/system.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/managers/mng_application_setting_data.h"
#include "userdata/managers/mng_authentication.h"

namespace kelm::title {

using Text = LOCAL_SYSTEM_TEXT_ID;

namespace {

/// Goes on only once the service has linked data to the current account id; an error is not explained.
void CheckLink(Action<> onLinked) {
    // With any other flag `onLinked` is not called, so the chain stops here and the task does not
    // complete.
    const auto onChecked = [onLinked](const RecvLoginCheckR& reply) {
        if (reply.success_flag == 1) onLinked();
    };
    Protocol::send_login_check(MngAuthentication::Authentication(MngAuthentication::UUID()), onChecked,
                               [](RESULT_CODE) {});
}

} // namespace

void DataBackupTask2::Play(Action<> onCancel, Action<> onCompleted) {
    m_onCancel = std::move(onCancel);
    // Lives only in the closures of the steps until "Success", so giving up leaves the id saved
    // before untouched.
    const string uuid = KelmUtils::CreateNewUUID();
    // Shared by the refusal and the request error. It does not call `next`, which keeps the chain
    // from reaching the save.
    const Action<Text> giveUp =
        Weak(this, [this](Text reason) { OkDialogUI::OpenWithoutTitle(ToText(reason), m_onCancel); });
    SingleTaskWithLog task;
    task.Add("WebPage", [uuid](Action<> next) { OAuthView::LoadUrl(MngTether::GetUpdateUrl(uuid), next); });
    task.Add("LoginCheck", [uuid, giveUp](Action<> next) {
        AuthenticationP account = MngAuthentication::Authentication(uuid);
        // This check goes out without a terminal id, unlike the one in `CheckLink`, which sends
        // the account as it comes.
        account.terminal_id.clear();
        Protocol::send_login_check(
            account,
            [giveUp, next](const RecvLoginCheckR& reply) {
                reply.success_flag == 1 ? next() : giveUp(Text::TITLE_BACKUP_CANCEL);
            },
            [giveUp](RESULT_CODE) { giveUp(Text::TITLE_BACKUP_ERROR); });
    });
    task.Add("Success", [uuid](Action<> next) {
        // The key depends on the server type, so each type has its own id.
        // `OnlineLoginTask::CheckFirstStart` reads the same key and skips its questions once this
        // is saved.
        SaveDataManager::Save(MngAuthentication::GetKey(ConfigManager::ServerType()), uuid);
        next();
    });
    task.Play("DataBackupTask2.Play", std::move(onCompleted));
}

void DataBackupTask::Play(Action<> onCompleted) {
    if (KelmUtils::IsOffline()) return onCompleted();
    if (m_isLoggedin) return;
    SingleTask task;
    task.Add(Weak(this, &DataBackupTask::CreateId));
    task.Add([](Action<> next) { AskToLinkAccount(next, {}); });
    task.Add(MngApplicationSettingData::SendLoadApplicationSetting);
    task.Add([](Action<> next) { KelmUtils::OpenBrowserOrWebView(MngTether::UpdateUrl(), next); });
    task.Add(CheckLink);
    task.Play(Weak(this, [this, onCompleted] {
        m_isLoggedin = true;
        onCompleted();
    }));
}

void DataBackupTask::CreateId(Action<> next) {
    // After a check that found no link, a repeated `Play` comes through here and goes on with the
    // id it already has.
    if (m_isCreatedUuid) return next();
    MngAuthentication::CreateOrLoadUUID(Weak(this, [this, next] {
        m_isCreatedUuid = true;
        next();
    }));
}

} // namespace kelm::title
