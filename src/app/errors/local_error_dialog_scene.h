#pragma once

#include "base/event.h"
#include "core/scene/cachable_behaviour.h"
#include "core/scene/object_lists.h"
#include "core/scene/only_one_in_scene.h"
#include "net/server_errors.h"
#include "protocol/functions.h"

namespace kelm {

class ErrorOkDialogUI;
class ErrorOkCancelDialogUI;
struct RecvErrorNotify;
enum class LogLevel;
namespace WebSocket {
struct RecvErrorNotify;
}

/// The last stop of every failure. An error that arrives while another is shown is dropped, and so is one
/// that arrives before the persistent scenes have loaded. Unless a caller says otherwise, OK leads to the
/// title.
///
/// For a result code, pass one of `ServerErrors` as the request's error callback; those end here.
class LocalErrorDialogScene : public CachableBehaviour, public OnlyOneInSceneAttribute {
public:
    /// A server notice or a logged error is about to be shown: lives, lessons and the ending stop their work.
    static inline Event<> mError;
    /// A server notice is sending the player back to the title.
    static inline Event<> mBackToTitle;
    /// A logged error that is worth reporting to the server.
    static inline Event<const string&, const string&> mErrorLogged;

    /// The scene that took over the dialogs, if any.
    static const Ref<LocalErrorDialogScene>& Instance() { return m_instance; }
    static bool IsOpen();
    static bool IsNotOpen() { return !IsOpen(); }
    static bool IsMaintenance();
    static bool IsError() { return IsOpen() || IsMaintenance(); }

    /// The error OK dialog; dropped while either dialog is open. OK puts the time scale back to 1, then runs
    /// `onOk`.
    void Open(const string& title, const string& message, Action<> onOk);
    /// `Open` on the scene there is. `onClosed` takes the place of the way to the title.
    static void OpenCommon(const string& title, const string& message, Action<> onClosed);
    /// Shown even over another error.
    static void OpenDownloadError(Action<> onClosed = {});
    /// Asks whether to send a failed request again: OK runs `onRetry`, Cancel `onCancel`. The request and the
    /// reason phrase are not shown. Does nothing while an error dialog is open.
    void OpenNetworkErrorDialog(FUNCTIONS rpc, const string& error, Action<> onRetry, Action<> onCancel);
    /// What that dialog says, the same for any request and reason.
    static string GetErrorMessage(FUNCTIONS rpc, const string& error);
    /// Closes both error dialogs at once, and calls nothing.
    static void Close();
    /// Where an error dialog without a callback of its own leads: the title.
    static void OnClosedExceptionDialog();

    /// Explains `message` and leaves the player where they are; a blank one is a server error, and then
    /// `onCompleted` is not called.
    static void OnError(const string& message, Action<> onCompleted = {});
    static void OnServerError(const ServerError& error);
    static void RecvErrorNotify(RESULT_CODE code);

    /// For the return to the title: destroys this scene, which the title loads afresh.
    static void Clear();

private:
    void OnCreate() override;
    /// A second copy, which never took over, leaves everything as it is.
    void OnDestroy() override;

    /// An error entry of the log stops the traffic and explains itself, unless it is one to overlook.
    static void OnReceived(LogLevel level, const string& condition);
    static void OnRecvErrorNotifyFromHttp(const kelm::RecvErrorNotify& notice);
    static void OnRecvErrorNotifyFromWebSocket(const WebSocket::RecvErrorNotify& notice);
    /// A server's error notice: the maintenance page, or an explanation that leads back to the title.
    void OnRecvErrorNotify(RESULT_CODE code);
    static void OpenAppErrorDialog(const string& condition);
    void OpenDownloadErrorDialog(Action<> onClosed);

    DeactiveObjectList m_deactiveObjectList;
    Ref<ErrorOkDialogUI> m_okDialogUI;
    Ref<ErrorOkCancelDialogUI> m_okCancelDialogUI;
    bool m_isMaintenance = false;
    KELM_FIELDS(m_deactiveObjectList, m_okDialogUI, m_okCancelDialogUI)

    /// This copy took over the dialogs, and subscribed.
    bool m_isLive = false;
    static inline Ref<LocalErrorDialogScene> m_instance;
};

} // namespace kelm
