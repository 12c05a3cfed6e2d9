/*
 * Shows a web page in one shared dialog and tells the caller when the player closes it. The static
 * functions turn text ids, file names or addresses into strings and pass them to the dialog from
 * `Instance`. Its three `DoOpen` functions differ only in how the page is loaded, and all end in
 * `Open`, which wires the closing, blanks the old page and loads the new one once the dialog is
 * in.
 */
#include "app/web/web_view_dialog_ui.h"

#include "core/kelm_utils.h"
#include "core/strings.h"
#include "master/texts/local_system_text.h"
#include "master/texts/system_text.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/layout/web_view.h"

namespace kelm {

KELM_COMPONENT(WebViewDialogUI)

void WebViewDialogUI::DoOpenAtFilename(bool isCompleteOpen, const string& title, const string& filename,
                                       const Action<>& onCompleted) {
    // The lambda copies the file name because it runs after this function has returned, when the
    // reference may be dead.
    Open(
        isCompleteOpen, title, [filename](UIWebView& view) { view.LoadAtFileName(filename); }, onCompleted);
}

void WebViewDialogUI::DoOpenAtUrl(bool isCompleteOpen, const string& title, const string& url,
                                  const Action<>& onCompleted) {
    Open(
        isCompleteOpen, title, [url](UIWebView& view) { view.LoadURL(url); }, onCompleted);
}

void WebViewDialogUI::DoOpenAtPostUrl(bool isCompleteOpen, const string& title, const string& url,
                                      const string& postData, const Action<>& onCompleted) {
    // Both strings are copied for the same reason: the form is posted only when the dialog is in.
    Open(
        isCompleteOpen, title, [url, postData](UIWebView& view) { view.PostURL(url, postData); },
        onCompleted);
}

void WebViewDialogUI::Open(bool isCompleteOpen, const string& title, const Action<UIWebView&>& load,
                           const Action<>& onCompleted) {
    // Bound with `Weak`, as the dialog and buttons hold it for long: once this object is
    // destroyed, a late tap does nothing. It carries its own copy of `onCompleted`, which is
    // handed to the dialog's `Close`.
    const Action<> close = Weak(this, [this, onCompleted] {
        m_titleLabelUI->SetText("");
        Blank();
        m_uiDialog->Close(onCompleted);
    });
    m_uiDialog->SetBackEvent(close);
    // The back event, the fade and the close button share one callback, so each way out clears the
    // page and completes alike. Every opening overwrites it: if a second page is opened before the
    // first is closed, the first caller's `onCompleted` is no longer reachable from the buttons.
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = close;
    m_titleLabelUI->SetText(title);

    // Loading waits for the dialog to be in, and the view is activated only after `load` has been
    // called.
    const Action<> show = Weak(this, [this, load] {
        load(*m_webViewUI);
        m_webViewUI->SetActive(true);
    });
    // Must come before the opening, so that the page of an earlier opening isn't visible while the
    // dialog comes in.
    Blank();
    isCompleteOpen ? m_uiDialog->CompleteOpen(show) : m_uiDialog->Open(show);
}

void WebViewDialogUI::Blank() {
    m_webViewUI->LoadURL("");
    m_webViewUI->SetActive(false);
}

Ref<WebViewDialogUI> WebViewDialogUI::Instance() {
    // The search over the scenes runs only while no dialog is registered, and its result is kept.
    // The result is null when no scene holds a dialog: `Close` checks for that, but the opening
    // functions use it directly, so a dialog must exist before they are called.
    if (!m_instance) {
        const List<Ref<WebViewDialogUI>> all = Scenes::FindComponents<WebViewDialogUI>(true);
        if (!all.empty()) m_instance = all.front();
    }
    return m_instance;
}

string WebViewDialogUI::ReplaceQueryParam(const string& url) {
    return UIWebView::ReplaceQueryParam(url);
}

void WebViewDialogUI::OpenAtFilename(bool isCompleteOpen, const string& title, const string& filename,
                                     Action<> onCompleted) {
    Instance()->DoOpenAtFilename(isCompleteOpen, title, filename, onCompleted);
}

void WebViewDialogUI::OpenAtFilename(bool isCompleteOpen, SYSTEM_TEXT_ID title, SYSTEM_TEXT_ID filename,
                                     Action<> onCompleted) {
    // The ids become strings here, at the time of the call, so the tables that hold them must be
    // loaded by then.
    OpenAtFilename(isCompleteOpen, ToText(title), ToText(filename), std::move(onCompleted));
}

void WebViewDialogUI::OpenAtFilename(bool isCompleteOpen, LOCAL_SYSTEM_TEXT_ID title,
                                     LOCAL_SYSTEM_TEXT_ID filename, Action<> onCompleted) {
    OpenAtFilename(isCompleteOpen, ToText(title), ToText(filename), std::move(onCompleted));
}

void WebViewDialogUI::OpenAtUrl(bool isCompleteOpen, const string& url, Action<> onCompleted) {
    OpenAtUrl(isCompleteOpen, "", url, std::move(onCompleted));
}

void WebViewDialogUI::OpenAtUrl(bool isCompleteOpen, const string& title, const string& url,
                                Action<> onCompleted) {
    Instance()->DoOpenAtUrl(isCompleteOpen, title, url, onCompleted);
}

void WebViewDialogUI::OpenAtUrl(bool isCompleteOpen, const string& title, const string& url,
                                const string& postData, Action<> onCompleted) {
    // The extra string before the callback is what selects this overload, and with it a post
    // instead of a plain load.
    Instance()->DoOpenAtPostUrl(isCompleteOpen, title, url, postData, onCompleted);
}

void WebViewDialogUI::SetInstance(const Ref<WebViewDialogUI>& instance) {
    m_instance = instance;
}

void WebViewDialogUI::Close() {
    // Goes past the callback that `Open` gave to the buttons, so the title and page stay as they
    // are until the next `Open` resets them.
    if (const Ref<WebViewDialogUI> dialog = Instance()) dialog->m_uiDialog->Close();
}

// A page is a pair of texts: its title, and its path, which may take a file name.
#define KELM_PAGE(Name, Ids, title, path)                                                                    \
    void WebViewDialogUI::Name(Action<> onCompleted) {                                                       \
        OpenAtFilename(false, Ids::title, Ids::path, std::move(onCompleted));                                \
    }
// `topic` is a prefix from which two ids are built: `WEB_VIEW_BANNER` gives
// `WEB_VIEW_BANNER_TITLE` and `WEB_VIEW_BANNER_DIR`. Both must exist, and the second is the
// pattern that takes the file name.
#define KELM_NAMED_PAGE(Name, topic)                                                                         \
    void WebViewDialogUI::Name(const string& filename, Action<> onCompleted) {                               \
        OpenAtFilename(false, ToText(SYSTEM_TEXT_ID::topic##_TITLE),                                         \
                       FormatWith(SYSTEM_TEXT_ID::topic##_DIR, filename), std::move(onCompleted));           \
    }

// The second argument names the enum of both ids and so picks the `OpenAtFilename` overload.
KELM_PAGE(OpenPolicy, LOCAL_SYSTEM_TEXT_ID, WEB_VIEW_POLICY_TITLE, WEB_VIEW_POLICY_DIR)
KELM_PAGE(OpenMaintenance, LOCAL_SYSTEM_TEXT_ID, WEB_VIEW_MAINTENANCE_TITLE, WEB_VIEW_MAINTENANCE_DIR)
KELM_PAGE(OpenQuestion, LOCAL_SYSTEM_TEXT_ID, WEB_VIEW_QUESTION_TITLE, WEB_VIEW_QUESTIONY_DIR)
KELM_PAGE(OpenNotice, SYSTEM_TEXT_ID, WEB_VIEW_NEWS_TITLE, WEB_VIEW_NEWS_DIR)
KELM_PAGE(OpenHelp, SYSTEM_TEXT_ID, WEB_VIEW_HELP_TITLE, WEB_VIEW_HELP_DIR)
KELM_PAGE(OpenLegal, SYSTEM_TEXT_ID, WEB_VIEW_LEGAL_TITLE, WEB_VIEW_LEGAL_DIR)
KELM_PAGE(OpenLegalSub, SYSTEM_TEXT_ID, WEB_VIEW_LEGAL_SUB_TITLE, WEB_VIEW_LEGAL_SUB_DIR)

string WebViewDialogUI::GetCopyrightFilename() {
    switch (KelmUtils::Platform()) {
    case RuntimePlatform::IPhonePlayer: return ToText(SYSTEM_TEXT_ID::WEB_VIEW_COPYRIGHT_DIR_IOS);
    case RuntimePlatform::Android: return ToText(SYSTEM_TEXT_ID::WEB_VIEW_COPYRIGHT_DIR_ANDROID);
    default: return "";
    }
}

void WebViewDialogUI::OpenCopyright(Action<> onCompleted) {
    // Written out because the path comes from a function that depends on the platform, where
    // `KELM_PAGE` needs an id.
    OpenAtFilename(false, ToText(SYSTEM_TEXT_ID::WEB_VIEW_COPYRIGHT_TITLE), GetCopyrightFilename(),
                   std::move(onCompleted));
}
KELM_PAGE(OpenEventSchedule, SYSTEM_TEXT_ID, WEB_VIEW_EVENT_SCHEDULE_TITLE, WEB_VIEW_EVENT_SCHEDULE_DIR)
KELM_NAMED_PAGE(OpenBanner, WEB_VIEW_BANNER)
KELM_NAMED_PAGE(OpenGacha, WEB_VIEW_GACHA)
KELM_NAMED_PAGE(OpenRanking, WEB_VIEW_RANKING)
KELM_NAMED_PAGE(OpenElectionRanking, WEB_VIEW_ELECTION_RANKING)
KELM_NAMED_PAGE(OpenEvent, WEB_VIEW_EVENT)
KELM_NAMED_PAGE(OpenEventList, WEB_VIEW_EVENT_LIST)

void WebViewDialogUI::OpenEventNotice(const string& filename, Action<> onCompleted) {
    // Shares its title with `OpenNotice`, but `filename` is used as the whole path, without the
    // pattern that `KELM_NAMED_PAGE` would put around it.
    OpenAtFilename(false, ToText(SYSTEM_TEXT_ID::WEB_VIEW_NEWS_TITLE), filename, std::move(onCompleted));
}

} // namespace kelm
