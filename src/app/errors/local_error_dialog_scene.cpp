/*
 * Turns logged errors, server result codes and failed requests into the dialogs of one persistent
 * scene. Log entries and the notices of both protocols arrive through the handlers subscribed in
 * OnCreate; other code calls the static functions, which reach the dialogs through m_instance.
 * Many paths end in Open, which drops a message while a dialog is up and otherwise runs the
 * callback on OK, often the way to the title. For logged errors and server notices mError is
 * raised first, so that work stops before anything is shown.
 */
#include "app/errors/local_error_dialog_scene.h"
#include "base/stack_trace.h"

#include "app/ok_in_sight.h"
#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "app/web/web_view_dialog_ui.h"
#include "content/sound/middleware_error_message_manager.h"
#include "core/format.h"
#include "core/kelm_utils.h"
#include "core/scene/object_lists.h"
#include "core/scene/only_one_in_scene.h"
#include "core/strings.h"
#include "core/task.h"
#include "core/time_scale_utils.h"
#include "master/master_manager.h"
#include "master/texts/enum_string.h"
#include "master/texts/local_system_text.h"
#include "platform/net/network.h"
#include "platform/scene/scenes.h"
#include "protocol/messages/system.h"
#include "protocol/protocol.h"
#include "realtime/messages/system.h"
#include "realtime/web_socket_protocol.h"
#include "ui/dialogs/error_dialog.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/layout/web_view.h"
#include "userdata/managers/mng_contact_code.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

KELM_COMPONENT(LocalErrorDialogScene)

namespace {

using Text = LOCAL_SYSTEM_TEXT_ID;

/// What a server notice says. One with a title also shows the user id.
struct Notice {
    RESULT_CODE code;
    Text message;
    // Also raises mBackToTitle as soon as the notice is handled. OK leads to the title with or
    // without it.
    bool isBackToTitle = false;
    // Then `message` is used as a format that receives the user id; otherwise it is shown as it
    // stands, without a title.
    bool hasTitle = false;
};

// ERROR_MAINTENANCE is absent because OnRecvErrorNotify deals with it before the lookup. The
// search takes the first match, so a second entry for a code would have no effect.
constexpr Notice NOTICES[] = {
    {RESULT_CODE::ERROR_NOT_COMPLIANT, Text::ERROR_NOT_COMPLIANT},
    {RESULT_CODE::ERROR_DATA_MISMATCH, Text::ERROR_DATA_MISMATCH},
    {RESULT_CODE::ERROR_GAME_VERSION_MISMATCH, Text::ERROR_GAME_VERSION_MISMATCH},
    {RESULT_CODE::ERROR_RESOURCE_DL, Text::ERROR_RESOURCE_DL, true},
    {RESULT_CODE::ERROR_SESSION, Text::ERROR_SERVER_SESSION_INVALID_MESSAGE, true, true},
    {RESULT_CODE::ERROR_PROTOCOL_IRREGULARITY, Text::ERROR_PROTOCOL_IRREGULARITY},
    {RESULT_CODE::ERROR_OAUTH_NATIVE_USER_ID_CANNOT_GET, Text::ERROR_OAUTH_NATIVE_USER_ID_CANNOT_GET},
    {RESULT_CODE::ERROR_OAUTH_NATIVE_USER_NOT_EXISTS, Text::ERROR_OAUTH_NATIVE_USER_NOT_EXISTS, true},
    {RESULT_CODE::ERROR_USER_BANNED, Text::ERROR_BAN},
};
// Used for every code that the table lacks, with the title and the user id.
constexpr Notice UNEXPECTED_NOTICE{RESULT_CODE::ERROR_GENERIC, Text::ERROR_SERVER_UNEXPECTED_ERROR_MESSAGE,
                                   false, true};

void OpenAndLeave(const string& title, const string& message) {
    LocalErrorDialogScene::OpenCommon(title, message, LocalErrorDialogScene::OnClosedExceptionDialog);
}

/// Empty for a code that has no wording of its own.
string MessageOf(const ServerError& error) {
    switch (error.About) {
        using enum ServerError::Kind;
    case Player: return ToPlayerMessage(error.Code);
    case Item: return ToItemMessage(error.Code);
    case Card: return ToCardMessage(error.Code);
    // The friend wording is a format filled with the name that the error carries; the other kinds
    // need only the code.
    case Friend: return Format(ToFriendMessage(error.Code), error.Name);
    case CoopMatching: return ToCoopMultiPlayMessage(error.Code);
    case BattleMatching: return ToBattleMultiPlayMessage(error.Code);
    // The empty result takes OnError down its blank-message path: the general server error, whose
    // OK leads to the title and does not call error.OnClosed.
    default: return {};
    }
}

} // namespace

void LocalErrorDialogScene::OnCreate() {
    // A second copy leaves the dialogs to the first.
    if (m_instance) return DestroySceneObject();
    m_instance = this;
    // Set only past the check above, so OnDestroy can tell the copy that subscribed from one that
    // gave up at once.
    m_isLive = true;
    DontDestroyOnLoad();
    // The wording of the dialogs lives in the local tables. A direct start can fail to read the bundle list
    // before its start task has loaded them, and the dialog would then open without a message.
    MasterManager::LoadLocalAll();
    m_deactiveObjectList.Deactive();
    m_okDialogUI->SetActive(false);
    m_okCancelDialogUI->SetActive(false);
    Log::Logged() += Weak(this, OnReceived);
    Protocol::recv_error_notify += Weak(this, OnRecvErrorNotifyFromHttp);
    WebSocketProtocol::recv_error_notify += Weak(this, OnRecvErrorNotifyFromWebSocket);
}

// Two filters with different reach: IsIgnoreError drops an entry altogether, while
// IsIgnoreErrorButSendLog spares the player the dialog and the disconnect but still raises
// mErrorLogged.
void LocalErrorDialogScene::OnReceived(LogLevel level, const string& condition) {
    if (level != LogLevel::Error || KelmUtils::IsIgnoreError(condition)) return;
    if (!KelmUtils::IsIgnoreErrorButSendLog(condition)) {
        // Listeners stop their work first, then both connections end, then the dialog is asked
        // for. If another dialog is open, this one is dropped, but the work and the traffic have
        // stopped all the same.
        mError();
        Protocol::Cancel();
        WebSocketProtocol::Disconnect();
        OpenAppErrorDialog(condition);
    }
    mErrorLogged(condition, Log::StackTrace());
}

void LocalErrorDialogScene::OnRecvErrorNotifyFromHttp(const kelm::RecvErrorNotify& notice) {
    RecvErrorNotify(notice.result);
}

void LocalErrorDialogScene::OnRecvErrorNotifyFromWebSocket(const WebSocket::RecvErrorNotify& notice) {
    RecvErrorNotify(notice.result);
}

// An error that the middleware manager recognises from the log text gets its own title and
// message. For any other, the general application error is shown and the log text is not.
void LocalErrorDialogScene::OpenAppErrorDialog(const string& condition) {
    if (const auto known = MiddlewareErrorMessageManager::GetErrorLogData(condition))
        return OpenAndLeave(known->m_title, known->m_message);
    OpenAndLeave(ToText(Text::ERROR_APP_ERROR_TITLE),
                 MngContactCode::GetMessage(Text::ERROR_APP_ERROR_MESSAGE,
                                            Text::ERROR_APP_ERROR_MESSAGE_WITH_CONTACT_CODE));
}

void LocalErrorDialogScene::OnDestroy() {
    // A second copy on its way out must leave the first in place, and after Clear the pointer may
    // already belong to a newly loaded scene.
    if (m_instance == this) m_instance = nullptr;
    // Going on from a second copy would clear the mError listeners while the first copy still
    // relies on them.
    if (!m_isLive) return;
    Log::Logged().Remove(this);
    Protocol::recv_error_notify.Remove(this);
    WebSocketProtocol::recv_error_notify.Remove(this);
    // Whoever stops its work on an error is dropped with the scene; those going back to the title stay.
    mError.Clear();
}

void LocalErrorDialogScene::Open(const string& title, const string& message, Action<> onOk) {
    if (IsOpen()) return;
    m_okDialogUI->Open(title, message, [onOk] {
        TimeScaleUtils::SetValue(1);
        onOk();
    });
}

bool LocalErrorDialogScene::IsOpen() {
    return m_instance && (m_instance->m_okDialogUI->IsOpen() || m_instance->m_okCancelDialogUI->IsOpen());
}

bool LocalErrorDialogScene::IsMaintenance() {
    return m_instance && m_instance->m_isMaintenance;
}

// Without a scene, or with a dialog already open, the message is dropped and `onClosed` is not
// called, so a caller must not depend on it to carry on.
void LocalErrorDialogScene::OpenCommon(const string& title, const string& message, Action<> onClosed) {
    if (m_instance) m_instance->Open(title, message, std::move(onClosed));
}

void LocalErrorDialogScene::OpenDownloadError(Action<> onClosed) {
    if (m_instance) m_instance->OpenDownloadErrorDialog(std::move(onClosed));
}

// Goes straight to the dialog instead of through Open, so there is no IsOpen check and OK leaves
// the time scale alone. An empty `onClosed` is replaced by the way to the title.
void LocalErrorDialogScene::OpenDownloadErrorDialog(Action<> onClosed) {
    const Text message = Network::IsReachable() ? Text::ERROR_DOWNLOAD : Text::ERROR_DOWNLOAD_NOT_REACHABLE;
    m_okDialogUI->Open("", ToText(message), onClosed ? onClosed : OnClosedExceptionDialog);
}

void LocalErrorDialogScene::OpenNetworkErrorDialog(FUNCTIONS rpc, const string& error, Action<> onRetry,
                                                   Action<> onCancel) {
    if (IsOpen()) return;
    m_okCancelDialogUI->Open(ToText(Text::ERROR_SERVER_ERROR_TITLE), GetErrorMessage(rpc, error), onRetry,
                             onCancel);
}

string LocalErrorDialogScene::GetErrorMessage(FUNCTIONS, const string&) {
    return MngContactCode::GetMessage(Text::ERROR_SERVER_ERROR_RETRY_MESSAGE,
                                      Text::ERROR_SERVER_ERROR_RETRY_MESSAGE_WITH_CONTACT_CODE);
}

void LocalErrorDialogScene::Close() {
    if (!m_instance) return;
    // Copied out of the instance, so that the closing steps do not depend on m_instance, which
    // Clear may have emptied meanwhile.
    const Ref<ErrorOkDialogUI> ok = m_instance->m_okDialogUI;
    const Ref<ErrorOkCancelDialogUI> okCancel = m_instance->m_okCancelDialogUI;
    MultiTask{[ok](Action<> next) { ok->Close(next); }, [okCancel](Action<> next) { okCancel->Close(next); }}
        .Play();
}

void LocalErrorDialogScene::OnClosedExceptionDialog() {
    SceneTypeExt::LoadTitle();
}

void LocalErrorDialogScene::OnError(const string& message, Action<> onCompleted) {
    if (!IsNullOrWhiteSpace(message)) {
        return OpenOkInSight(ToText(Text::ERROR_LOW_LEVEL_TITLE),
                             FormatWith(Text::ERROR_LOW_LEVEL_MESSAGE, message), onCompleted);
    }
    OpenAndLeave(ToText(Text::ERROR_SERVER_ERROR_TITLE),
                 MngContactCode::GetMessage(Text::ERROR_SERVER_ERROR_MESSAGE,
                                            Text::ERROR_SERVER_ERROR_MESSAGE_WITH_CONTACT_CODE));
}

// Notices go by their code and the two link failures have fixed wording. Every other kind gets its
// text from MessageOf and goes through OnError.
void LocalErrorDialogScene::OnServerError(const ServerError& error) {
    switch (error.About) {
    case ServerError::Kind::Notify: return RecvErrorNotify(error.Code);
    case ServerError::Kind::LinkFailed:
        return OpenCommon(ToText(Text::ERROR_WEB_SOCKET_SERVER_ERROR_TITLE),
                          ToText(Text::ERROR_WEB_SOCKET_SERVER_ERROR_MESSAGE), error.OnClosed);
    // error.OnClosed is not used here: OK leads to the title whatever the caller asked for.
    case ServerError::Kind::LinkTampered:
        return OpenAndLeave(ToText(Text::ERROR_SERVER_ERROR_TITLE),
                            FormatWith(Text::ERROR_SERVER_ERROR_MESSAGE, MngPlayerData::UserId()));
    default: return OnError(MessageOf(error), error.OnClosed);
    }
}

void LocalErrorDialogScene::RecvErrorNotify(RESULT_CODE code) {
    if (m_instance) m_instance->OnRecvErrorNotify(code);
}

void LocalErrorDialogScene::OnRecvErrorNotify(RESULT_CODE code) {
    // Raised for every code, even when the dialog is then dropped or the maintenance page is
    // already up.
    mError();
    SceneBase::ClearSceneList();
    if (code == RESULT_CODE::ERROR_MAINTENANCE) {
        // Several notices can arrive during one maintenance, and only the first opens the page.
        // Nothing in this class sets the flag back, so it lasts as long as this scene.
        if (std::exchange(m_isMaintenance, true)) return;
        WebViewDialogUI::OpenMaintenance(SceneTypeExt::LoadTitle);
        return mBackToTitle();
    }
    // ERROR_SESSION, for example, is found with both flags set: a titled dialog with the user id
    // is requested, then mBackToTitle is raised without waiting for OK. ERROR_USER_BANNED has
    // neither flag: an untitled dialog and no mBackToTitle, though its OK still leads to the
    // title.
    const Notice* found = std::ranges::find(NOTICES, code, &Notice::code);
    const Notice& notice = found != std::end(NOTICES) ? *found : UNEXPECTED_NOTICE;
    if (notice.hasTitle) {
        OpenAndLeave(ToText(Text::ERROR_SERVER_ERROR_TITLE),
                     FormatWith(notice.message, MngPlayerData::UserId()));
    } else {
        OpenAndLeave("", ToText(notice.message));
    }
    if (notice.isBackToTitle) mBackToTitle();
}

// The scene's root is looked up by the enumerator's name, so the two must stay the same.
void LocalErrorDialogScene::Clear() {
    if (const auto root = Scenes::Find(EnumName(SceneType::LocalErrorDialogScene)))
        root->DestroySceneObject();
    // Emptied here without relying on OnDestroy, so that the copy loaded next takes over instead
    // of destroying itself as a second one. The old copy still unsubscribes, as that depends on
    // m_isLive.
    m_instance = nullptr;
}

} // namespace kelm
