#include "app/web/account_pages.h"

#include "app/web/oauth_view.h"
#include "app/web/web_view_dialog_ui.h"
#include "core/kelm_utils.h"
#include "core/packer.h"
#include "core/settings/config_manager.h"
#include "core/settings/save_data_manager.h"
#include "core/settings/settings.h"
#include "master/texts/local_system_text.h"
#include "platform/device/device.h"
#include "protocol/messages/system.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/managers/mng_application_setting_data.h"
#include "userdata/managers/mng_authentication.h"
#include "userdata/managers/mng_native_tag_name.h"

namespace kelm {

using Text = LOCAL_SYSTEM_TEXT_ID;

namespace {

void AskToLink(Action<> onOk, Action<> onCancel) {
    OkCancelDialogUI::Open(Text::TITLE_DATA_BACKUP_CHECK_TITLE, Text::TITLE_DATA_BACKUP_CHECK_MESSAGE,
                           std::move(onOk), std::move(onCancel));
}

void CheckLink(Action<> onLinked) {
    const auto onChecked = [onLinked](const RecvLoginCheckR& reply) {
        if (reply.success_flag == 1) onLinked();
    };
    Protocol::send_login_check(MngAuthentication::Authentication(MngAuthentication::UUID()), onChecked,
                               [](RESULT_CODE) {});
}

bool isContactSending = false;

} // namespace

bool ContactTask::IsSending() {
    return isContactSending;
}

void ContactTask::Clear() {
    isContactSending = false;
}

string ContactTask::CONTACT_URL() {
    return ConfigManager::HtmlURL() + "contact.html";
}

string ContactTask::CONTACT_SALT() {
    return Settings::Service("contactSalt");
}

void ContactTask::Play(Action<> onCompleted) const {
    const string tagName = MngNativeTagName::TagName();
    const string form = fmt::format("tagname={}&k={}", tagName, MD5Encoder::Encode(tagName, CONTACT_SALT()));
    WebViewDialogUI::OpenAtUrl(false, ToText(Text::WEB_VIEW_CONTACT_TITLE), CONTACT_URL(), form,
                               std::move(onCompleted));
}

void BackupRegistrationTask::Play(Action<> onCancel, Action<> onCompleted) {
    m_onCancel = std::move(onCancel);
    if (!m_task) {
        m_task.emplace();
        m_task->Add(Weak(this, [this](Action<> next) { AskToLink(next, m_onCancel); }));
        m_task->Add([](Action<> next) { OAuthView::LoadUrl(MngTether::RegistUrl(), next); });
        m_task->Add([](Action<> next) { Protocol::send_backup_check(next); });
    }
    m_task->Play(std::move(onCompleted));
}

void DataBackupTask2::Play(Action<> onCancel, Action<> onCompleted) {
    m_onCancel = std::move(onCancel);
    const string uuid = KelmUtils::CreateNewUUID();
    const Action<Text> giveUp =
        Weak(this, [this](Text reason) { OkDialogUI::OpenWithoutTitle(ToText(reason), m_onCancel); });
    SingleTaskWithLog task;
    task.Add("WebPage", [uuid](Action<> next) { OAuthView::LoadUrl(MngTether::GetUpdateUrl(uuid), next); });
    task.Add("LoginCheck", [uuid, giveUp](Action<> next) {
        AuthenticationP account = MngAuthentication::Authentication(uuid);
        account.terminal_id.clear();
        Protocol::send_login_check(
            account,
            [giveUp, next](const RecvLoginCheckR& reply) {
                reply.success_flag == 1 ? next() : giveUp(Text::TITLE_BACKUP_CANCEL);
            },
            [giveUp](RESULT_CODE) { giveUp(Text::TITLE_BACKUP_ERROR); });
    });
    task.Add("Success", [uuid](Action<> next) {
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
    task.Add([](Action<> next) { AskToLink(next, {}); });
    task.Add(MngApplicationSettingData::SendLoadApplicationSetting);
    task.Add([](Action<> next) { KelmUtils::OpenBrowserOrWebView(MngTether::UpdateUrl(), next); });
    task.Add(CheckLink);
    task.Play(Weak(this, [this, onCompleted] {
        m_isLoggedin = true;
        onCompleted();
    }));
}

void DataBackupTask::CreateId(Action<> next) {
    if (m_isCreatedUuid) return next();
    MngAuthentication::CreateOrLoadUUID(Weak(this, [this, next] {
        m_isCreatedUuid = true;
        next();
    }));
}

void KelmUtils::OpenBrowserOrWebView(const string& url, Action<> onCompleted) {
    WebViewDialogUI::OpenAtUrl(false, url, std::move(onCompleted));
}

void OpenRecommendationPage() {
    Device::OpenUrl(MngTether::RecommendUrl());
}

} // namespace kelm
