#pragma once

#include "base/event.h"
#include "net/server_errors.h"
#include "protocol/functions.h"

/// The last stop of every failure. An error that arrives while another is shown is dropped, and so is one
/// that arrives before the persistent scenes have loaded. Unless a caller says otherwise, OK leads to the
/// title.
///
/// For a result code, pass one of `ServerErrors` as the request's error callback; those end here.
namespace kelm::LocalErrorDialogScene {

/// A server notice or a logged error is about to be shown: lives, lessons and the ending stop their work.
extern Event<> mError;
/// A server notice is sending the player back to the title.
extern Event<> mBackToTitle;
/// A logged error that is worth reporting to the server.
extern Event<const string&, const string&> mErrorLogged;

bool IsOpen();
inline bool IsNotOpen() {
    return !IsOpen();
}
bool IsMaintenance();
inline bool IsError() {
    return IsOpen() || IsMaintenance();
}

/// `onClosed` takes the place of the way to the title. The time scale is 1 again by then.
void OpenCommon(const string& title, const string& message, Action<> onClosed);
/// Shown even over another error.
void OpenDownloadError(Action<> onClosed = {});
/// Asks whether to send a failed request again: OK runs `onRetry`, Cancel `onCancel`. The request and the
/// reason phrase are not shown. Does nothing while an error dialog is open.
void OpenNetworkErrorDialog(FUNCTIONS rpc, const string& error, Action<> onRetry, Action<> onCancel);
/// What that dialog says, the same for any request and reason.
string GetErrorMessage(FUNCTIONS rpc, const string& error);
/// Closes both error dialogs at once, and calls nothing.
void Close();
/// Where an error dialog without a callback of its own leads: the title.
void OnClosedExceptionDialog();

/// Explains `message` and leaves the player where they are; a blank one is a server error, and then
/// `onCompleted` is not called.
void OnError(const string& message, Action<> onCompleted = {});
void OnServerError(const ServerError& error);
void RecvErrorNotify(RESULT_CODE code);

/// For the return to the title: destroys this scene, which the title loads afresh.
void Clear();

} // namespace kelm::LocalErrorDialogScene
