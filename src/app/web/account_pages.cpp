/*
 * Opens the pages that concern the player's account: contact, backup registration and
 * recommendation. The contact form identifies the player by tag name, and the registration runs as
 * a chain of consent, account page and a final check with the server. Most pages open inside the
 * game, but the recommendation goes to the device.
 */
#include "app/web/account_pages.h"

#include "app/web/oauth_view.h"
#include "app/web/web_view_dialog_ui.h"
#include "core/kelm_utils.h"
#include "core/packer.h"
#include "core/settings/config_manager.h"
#include "core/settings/settings.h"
#include "master/texts/local_system_text.h"
#include "platform/device/device.h"
#include "protocol/messages/system.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/managers/mng_authentication.h"
#include "userdata/managers/mng_native_tag_name.h"

namespace kelm {

using Text = LOCAL_SYSTEM_TEXT_ID;

namespace {

bool isContactSending = false;

} // namespace

void AskToLinkAccount(Action<> onOk, Action<> onCancel) {
    OkCancelDialogUI::Open(Text::TITLE_DATA_BACKUP_CHECK_TITLE, Text::TITLE_DATA_BACKUP_CHECK_MESSAGE,
                           std::move(onOk), std::move(onCancel));
}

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
    // The digest is made from the same string that is sent as `tagname`, so a change to one has to
    // be made to both.
    const string form = fmt::format("tagname={}&k={}", tagName, MD5Encoder::Encode(tagName, CONTACT_SALT()));
    WebViewDialogUI::OpenAtUrl(false, ToText(Text::WEB_VIEW_CONTACT_TITLE), CONTACT_URL(), form,
                               std::move(onCompleted));
}

void BackupRegistrationTask::Play(Action<> onCancel, Action<> onCompleted) {
    // Stored anew on every call because the chain is built once. Its first step reads the member
    // when it runs; a captured `onCancel` would stay that of the first call.
    m_onCancel = std::move(onCancel);
    // Without this check a second call would add the three steps again and ask the player twice.
    if (!m_task) {
        m_task.emplace();
        // Only the OK button is given `next`, so a cancel calls `m_onCancel` and the account page
        // is not opened.
        m_task->Add(Weak(this, [this](Action<> next) { AskToLinkAccount(next, m_onCancel); }));
        m_task->Add([](Action<> next) { OAuthView::LoadUrl(MngTether::RegistUrl(), next); });
        m_task->Add([](Action<> next) { Protocol::send_backup_check(next); });
    }
    m_task->Play(std::move(onCompleted));
}

void KelmUtils::OpenBrowserOrWebView(const string& url, Action<> onCompleted) {
    WebViewDialogUI::OpenAtUrl(false, url, std::move(onCompleted));
}

void OpenRecommendationPage() {
    Device::OpenUrl(MngTether::RecommendUrl());
}

} // namespace kelm
