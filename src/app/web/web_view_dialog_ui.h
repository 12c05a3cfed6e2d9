#pragma once

#include "base/action.h"
#include "core/enums/local_system_text_id.h"
#include "core/enums/system_text_id.h"
#include "core/scene/cachable_behaviour.h"

namespace kelm {

class Label;
class UIButtonEvent;
class UIDialog;
class UIWebView;

/// The dialog that shows the server's pages over the current screen, from the local system scene. Every
/// screen opens pages through the static functions; `onCompleted` runs when the player has closed the dialog.
class WebViewDialogUI : public CachableBehaviour {
public:
    /// With `isCompleteOpen` the dialog is there at once, without sliding in.
    static void OpenAtFilename(bool isCompleteOpen, const string& title, const string& filename,
                               Action<> onCompleted = {});
    /// The title and the file name are texts of the tables.
    static void OpenAtFilename(bool isCompleteOpen, SYSTEM_TEXT_ID title, SYSTEM_TEXT_ID filename,
                               Action<> onCompleted = {});
    /// The same with the texts that ship with the game, for the pages that come before the tables.
    static void OpenAtFilename(bool isCompleteOpen, LOCAL_SYSTEM_TEXT_ID title, LOCAL_SYSTEM_TEXT_ID filename,
                               Action<> onCompleted = {});
    static void OpenAtUrl(bool isCompleteOpen, const string& title, const string& url,
                          Action<> onCompleted = {});
    /// Without a title.
    static void OpenAtUrl(bool isCompleteOpen, const string& url, Action<> onCompleted);
    /// Posts a form instead of loading the address.
    static void OpenAtUrl(bool isCompleteOpen, const string& title, const string& url, const string& postData,
                          Action<> onCompleted = {});

    /// In an address with a query, every "&user_id" stands for the player's user id; any other address is
    /// kept.
    static string ReplaceQueryParam(const string& url);

    /// The dialog that the functions here open, from the local system scene.
    static void SetInstance(const Ref<WebViewDialogUI>& instance);

    /// Calls no pending completion.
    static void Close();

    // These three work before the tables are downloaded.
    static void OpenPolicy(Action<> onCompleted = {});
    static void OpenMaintenance(Action<> onCompleted = {});
    static void OpenQuestion(Action<> onCompleted = {});

    static void OpenNotice(Action<> onCompleted = {});
    static void OpenHelp(Action<> onCompleted = {});
    static void OpenLegal(Action<> onCompleted = {});
    static void OpenLegalSub(Action<> onCompleted = {});
    static void OpenCopyright(Action<> onCompleted = {});
    /// The copyright page's path for the running platform; empty where there is none, which shows the pages'
    /// base address itself.
    static string GetCopyrightFilename();
    static void OpenEventSchedule(Action<> onCompleted = {});

    static void OpenEventNotice(const string& filename, Action<> onCompleted = {});
    static void OpenBanner(const string& filename, Action<> onCompleted = {});
    static void OpenGacha(const string& filename, Action<> onCompleted = {});
    static void OpenRanking(const string& filename, Action<> onCompleted = {});
    static void OpenElectionRanking(const string& filename, Action<> onCompleted = {});
    static void OpenEvent(const string& filename, Action<> onCompleted = {});
    static void OpenEventList(const string& filename, Action<> onCompleted = {});

    // The openings on the registered dialog: each loads its page once the dialog is in.
    void DoOpenAtFilename(bool isCompleteOpen, const string& title, const string& filename,
                          const Action<>& onCompleted);
    void DoOpenAtUrl(bool isCompleteOpen, const string& title, const string& url,
                     const Action<>& onCompleted);
    void DoOpenAtPostUrl(bool isCompleteOpen, const string& title, const string& url, const string& postData,
                         const Action<>& onCompleted);

private:
    /// The registered dialog, or else the first in any scene.
    static Ref<WebViewDialogUI> Instance();
    /// The opening that the three share: `load` runs once the dialog is in.
    void Open(bool isCompleteOpen, const string& title, const Action<UIWebView&>& load,
              const Action<>& onCompleted);
    /// Loads nothing into the page and hides it.
    void Blank();

    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI;
    Ref<UIButtonEvent> m_closeButtonUI;
    Ref<Label> m_titleLabelUI;
    Ref<UIWebView> m_webViewUI;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_titleLabelUI, m_webViewUI)

    /// Clears itself when the dialog goes.
    static inline Ref<WebViewDialogUI> m_instance;
};

} // namespace kelm
