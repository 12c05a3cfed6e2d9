#pragma once

#include "base/action.h"
#include "core/task.h"

#include <optional>

// The publisher's pages about the player's account.
namespace kelm {

/// The support page, with a form that identifies the device.
class ContactTask {
public:
    /// `onCompleted` runs once the page is closed.
    void Play(Action<> onCompleted = {}) const;
    /// The support page: the page of that name among the publisher's pages, whose host is a setting.
    static string CONTACT_URL();
    /// The salt of the form's proof, 8 characters shared with the support page: the setting "contactSalt".
    static string CONTACT_SALT();
    /// The connecting indicator reads it. The page sends its form itself, so nothing here sets it.
    static bool IsSending();
    /// For the return to the title.
    static void Clear();
};

/// Asks first, then links the account to the publisher's service so that another device can take it over.
/// The sub menu keeps one and plays it again on every tap.
class BackupRegistrationTask : public Object {
public:
    /// `onCancel` runs when the player declines; `onCompleted` once the server has answered the check.
    void Play(Action<> onCancel = {}, Action<> onCompleted = {});

private:
    /// Built on the first `Play`, and played again by each later one.
    std::optional<SingleTaskReusable> m_task;
    Action<> m_onCancel;
};

/// Asks whether to link the account to the publisher's service.
void AskToLinkAccount(Action<> onOk, Action<> onCancel);

namespace KelmUtils {
/// Always in the page dialog, where the player's return can be seen.
void OpenBrowserOrWebView(const string& url, Action<> onCompleted = {});
} // namespace KelmUtils

/// In the browser.
void OpenRecommendationPage();

} // namespace kelm
