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

namespace LocalErrorDialogScene {

Event<> mError;
Event<> mBackToTitle;
Event<const string&, const string&> mErrorLogged;

namespace {

using Text = LOCAL_SYSTEM_TEXT_ID;

/// What a server notice says. One with a title also shows the user id.
struct Notice {
    RESULT_CODE code;
    Text message;
    bool isBackToTitle = false;
    bool hasTitle = false;
};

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
constexpr Notice UNEXPECTED_NOTICE{RESULT_CODE::ERROR_GENERIC, Text::ERROR_SERVER_UNEXPECTED_ERROR_MESSAGE,
                                   false, true};

void OpenAndLeave(const string& title, const string& message) {
    OpenCommon(title, message, OnClosedExceptionDialog);
}

void OpenAppErrorDialog(const string& line) {
    if (const auto known = MiddlewareErrorMessageManager::GetErrorLogData(line))
        return OpenAndLeave(known->m_title, known->m_message);
    OpenAndLeave(ToText(Text::ERROR_APP_ERROR_TITLE),
                 MngContactCode::GetMessage(Text::ERROR_APP_ERROR_MESSAGE,
                                            Text::ERROR_APP_ERROR_MESSAGE_WITH_CONTACT_CODE));
}

void OnLogged(LogLevel level, const string& line) {
    if (level != LogLevel::Error || KelmUtils::IsIgnoreError(line)) return;
    if (!KelmUtils::IsIgnoreErrorButSendLog(line)) {
        mError();
        Protocol::Cancel();
        WebSocketProtocol::Disconnect();
        OpenAppErrorDialog(line);
    }
    mErrorLogged(line, Log::StackTrace());
}

/// Empty for a code that has no wording of its own.
string MessageOf(const ServerError& error) {
    switch (error.About) {
        using enum ServerError::Kind;
    case Player: return ToPlayerMessage(error.Code);
    case Item: return ToItemMessage(error.Code);
    case Card: return ToCardMessage(error.Code);
    case Friend: return Format(ToFriendMessage(error.Code), error.Name);
    case CoopMatching: return ToCoopMultiPlayMessage(error.Code);
    case BattleMatching: return ToBattleMultiPlayMessage(error.Code);
    default: return {};
    }
}

} // namespace
} // namespace LocalErrorDialogScene

/// The root of the scene of the error dialogs.
class ErrorDialogs : public Component, public OnlyOneInSceneAttribute {
    void OnCreate() override {
        // A second copy leaves the dialogs to the first.
        if (instance) return DestroySceneObject();
        instance = this;
        m_isLive = true;
        DontDestroyOnLoad();
        // The wording of the dialogs lives in the local tables. A direct start can fail to read the bundle
        // list before its start task has loaded them, and the dialog would then open without a message.
        MasterManager::LoadLocalAll();
        m_deactiveObjectList.Deactive();
        m_okDialogUI->SetActive(false);
        m_okCancelDialogUI->SetActive(false);
        Log::Logged() += Weak(this, LocalErrorDialogScene::OnLogged);
        Protocol::recv_error_notify += Weak(this, [](const RecvErrorNotify& notice) {
            LocalErrorDialogScene::RecvErrorNotify(notice.result);
        });
        WebSocketProtocol::recv_error_notify += Weak(this, [](const WebSocket::RecvErrorNotify& notice) {
            LocalErrorDialogScene::RecvErrorNotify(notice.result);
        });
    }

    /// A second copy, which never took over, leaves everything as it is.
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
        if (!m_isLive) return;
        Log::Logged().Remove(this);
        Protocol::recv_error_notify.Remove(this);
        WebSocketProtocol::recv_error_notify.Remove(this);
        // Whoever stops its work on an error is dropped with the scene; those going back to the title stay.
        LocalErrorDialogScene::mError.Clear();
    }

public:
    static inline Ref<ErrorDialogs> instance;

    /// The error OK dialog; dropped while either dialog is open. OK puts the time scale back to 1, then runs
    /// `onOk`.
    void Open(const string& title, const string& message, Action<> onOk) {
        if (LocalErrorDialogScene::IsOpen()) return;
        m_okDialogUI->Open(title, message, [onOk] {
            TimeScaleUtils::SetValue(1);
            onOk();
        });
    }

    DeactiveObjectList m_deactiveObjectList;
    Ref<ErrorOkDialogUI> m_okDialogUI;
    Ref<ErrorOkCancelDialogUI> m_okCancelDialogUI;
    bool m_isMaintenance = false;
    KELM_FIELDS(m_deactiveObjectList, m_okDialogUI, m_okCancelDialogUI)

private:
    /// This copy took over the dialogs, and subscribed.
    bool m_isLive = false;
};
KELM_COMPONENT(ErrorDialogs)

namespace LocalErrorDialogScene {

namespace {
Ref<ErrorDialogs>& dialogs = ErrorDialogs::instance;
}

bool IsOpen() {
    return dialogs && (dialogs->m_okDialogUI->IsOpen() || dialogs->m_okCancelDialogUI->IsOpen());
}

bool IsMaintenance() {
    return dialogs && dialogs->m_isMaintenance;
}

void OpenCommon(const string& title, const string& message, Action<> onClosed) {
    if (dialogs) dialogs->Open(title, message, std::move(onClosed));
}

void OpenDownloadError(Action<> onClosed) {
    if (!dialogs) return;
    const Text message = Network::IsReachable() ? Text::ERROR_DOWNLOAD : Text::ERROR_DOWNLOAD_NOT_REACHABLE;
    dialogs->m_okDialogUI->Open("", ToText(message), onClosed ? onClosed : OnClosedExceptionDialog);
}

void OpenNetworkErrorDialog(FUNCTIONS rpc, const string& error, Action<> onRetry, Action<> onCancel) {
    if (!dialogs || IsOpen()) return;
    dialogs->m_okCancelDialogUI->Open(ToText(Text::ERROR_SERVER_ERROR_TITLE), GetErrorMessage(rpc, error),
                                      onRetry, onCancel);
}

string GetErrorMessage(FUNCTIONS, const string&) {
    return MngContactCode::GetMessage(Text::ERROR_SERVER_ERROR_RETRY_MESSAGE,
                                      Text::ERROR_SERVER_ERROR_RETRY_MESSAGE_WITH_CONTACT_CODE);
}

void Close() {
    if (!dialogs) return;
    if (dialogs->m_okDialogUI->IsOpen()) dialogs->m_okDialogUI->Close();
    if (dialogs->m_okCancelDialogUI->IsOpen()) dialogs->m_okCancelDialogUI->Close();
}

void OnClosedExceptionDialog() {
    SceneTypeExt::LoadTitle();
}

void OnError(const string& message, Action<> onCompleted) {
    if (!IsNullOrWhiteSpace(message)) {
        return OpenOkInSight(ToText(Text::ERROR_LOW_LEVEL_TITLE),
                             FormatWith(Text::ERROR_LOW_LEVEL_MESSAGE, message), onCompleted);
    }
    OpenAndLeave(ToText(Text::ERROR_SERVER_ERROR_TITLE),
                 MngContactCode::GetMessage(Text::ERROR_SERVER_ERROR_MESSAGE,
                                            Text::ERROR_SERVER_ERROR_MESSAGE_WITH_CONTACT_CODE));
}

void OnServerError(const ServerError& error) {
    switch (error.About) {
    case ServerError::Kind::Notify: return RecvErrorNotify(error.Code);
    case ServerError::Kind::LinkFailed:
        return OpenCommon(ToText(Text::ERROR_WEB_SOCKET_SERVER_ERROR_TITLE),
                          ToText(Text::ERROR_WEB_SOCKET_SERVER_ERROR_MESSAGE), error.OnClosed);
    case ServerError::Kind::LinkTampered:
        return OpenAndLeave(ToText(Text::ERROR_SERVER_ERROR_TITLE),
                            FormatWith(Text::ERROR_SERVER_ERROR_MESSAGE, MngPlayerData::UserId()));
    default: return OnError(MessageOf(error), error.OnClosed);
    }
}

void RecvErrorNotify(RESULT_CODE code) {
    if (!dialogs) return;
    mError();
    SceneBase::ClearSceneList();
    if (code == RESULT_CODE::ERROR_MAINTENANCE) {
        if (std::exchange(dialogs->m_isMaintenance, true)) return;
        WebViewDialogUI::OpenMaintenance(SceneTypeExt::LoadTitle);
        return mBackToTitle();
    }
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

void Clear() {
    if (const auto root = Scenes::Find(EnumName(SceneType::LocalErrorDialogScene)))
        root->DestroySceneObject();
    dialogs = nullptr;
}

} // namespace LocalErrorDialogScene
} // namespace kelm
