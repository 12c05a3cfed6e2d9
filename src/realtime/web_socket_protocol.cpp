#include "realtime/web_socket_protocol.h"

#include "base/error.h"
#include "base/log.h"
#include "core/codecs.h"
#include "core/kelm_utils.h"
#include "core/packer.h"
#include "net/message_catalogue.h"
#include "net/wire_format.h"
#include "platform/net/web_socket.h"
#include "protocol/protocol.h"
#include "realtime/messages/battle.h"
#include "realtime/messages/room.h"
#include "realtime/messages/system.h"

#include <deque>

namespace kelm::WebSocketProtocol {

Action<> mOnDisconnect;
Action<> mOnClose;
Action<> mOnError;

namespace {

struct Link {
    Sources From;
    std::unique_ptr<WebSocketClient> Socket;
    WebSocketState State = WebSocketState::CONNECTING;
    bool IsConnect = false;
    bool IsConnecting = false; ///< Until the server has accepted the player.
    bool IsDisconnecting = false;
    List<Action<>> OnOpenOnce;
    List<Action<>> OnCloseOnce;
    List<WebSocketParameter> Pending; ///< Blocking or not, the oldest first.
    std::deque<string> Received;      ///< Verified payloads.
    float PingTimer = 0;
    float OpeningSeconds = 0; ///< Of unscaled time, since the socket began to open.
    float PingInterval = PING_INTERVAL;
    int PingFailureCount = 0;
    bool IsLogEnabled = true;
    bool IsStalled = false; ///< What arrives stays in `Received`, unread, until the link is lost.
} link;

bool IsOpen() {
    return link.Socket && link.Socket->IsOpen();
}

void RunOnce(List<Action<>>& actions) {
    for (const Action<>& action : std::exchange(actions, {})) action();
}

/// What a stalled link kept never arrived.
void EndStall() {
    if (std::exchange(link.IsStalled, false)) link.Received.clear();
}

void ForgetConnection() {
    EndStall();
    link.IsConnect = link.IsConnecting = link.IsDisconnecting = false;
    link.Pending.clear();
    link.OnOpenOnce.clear();
    link.OnCloseOnce.clear();
}

/// `wasAwaited`: a request has just given up its reply.
void OnErrorDisconnect(bool wasAwaited = false) {
    // An opening that the server has not accepted is a failed one, which never calls back; and a request
    // whose loss no listener hears of would leave its sender waiting for good. Both are told in the dialog.
    const bool isUnheard = link.IsConnecting || ((wasAwaited || !link.Pending.empty()) && !mOnDisconnect);
    Disconnect();
    // Who waits for a close that was under way has it now: the link is down.
    List<Action<>> closeWaiters = std::exchange(link.OnCloseOnce, {});
    // The link is at rest before anyone hears of it, so that a listener may connect again.
    ForgetConnection();
    link.State = WebSocketState::CLOSED;
    if (isUnheard) ServerErrors::Raised({ServerError::Kind::LinkFailed});
    RunOnce(closeWaiters);
    const Action<> listener = mOnDisconnect;
    listener();
}

void OnOpeningFailed() {
    OnErrorDisconnect();
}

void OnSocketOpened() {
    link.State = WebSocketState::OPEN;
    RunOnce(link.OnOpenOnce);
}

void OnSocketClosed() {
    link.State = WebSocketState::CLOSED;
    if (link.IsDisconnecting) {
        EndStall();
        link.IsConnect = link.IsConnecting = link.IsDisconnecting = false;
        link.PingTimer = 0;
        link.PingFailureCount = 0;
        link.Pending.clear();
    }
    RunOnce(link.OnCloseOnce);
    const Action<> listener = mOnClose;
    listener();
}

void OnSocketError(const string& message) {
    if (message.find_first_not_of(" \t\r\n") == string::npos) return;
    Log::Warning("【WebSocket】{}", message);
    if (link.State == WebSocketState::CONNECTING) return OnOpeningFailed();
    // The socket reports an error only once it is broken, so the link counts as lost whatever the listener
    // does.
    if (link.State == WebSocketState::OPEN) {
        const Action<> listener = mOnError;
        listener();
    }
    link.State = WebSocketState::CLOSED;
}

void OnSignedText(string_view text) {
    if (const optional<string_view> payload = WireFormat::Verify(text, Packer::GetHashKey()))
        link.Received.emplace_back(*payload);
    else
        ServerErrors::Raised({ServerError::Kind::LinkTampered});
}

void OnFrame(const Bytes& frame) {
    string text;
    try {
        text = Packer::UnpackText(frame);
    } catch (const Error& error) {
        Log::Warning("【WebSocket】A frame does not unpack: {}", error.what());
    }
    OnSignedText(text);
}

void OpenSocket(string_view address) {
    link.Socket =
        std::make_unique<WebSocketClient>(fmt::format("{}://{}/", link.From.IsAts() ? "wss" : "ws", address));
    link.Socket->AddHeader("Authorization", WireFormat::BasicAuthorization());
    link.Socket->OnOpen = OnSocketOpened;
    link.Socket->OnMessage = [](const string& text) { OnSignedText(text); };
    link.Socket->OnBinary = OnFrame;
    link.Socket->OnClosed = [](u16, const string&) { OnSocketClosed(); };
    link.Socket->OnError = OnSocketError;
    link.Socket->Open();
}

void ConnectImpl(List<u32> musicIds, List<u32> stageIds, string_view address, Action<> onConnect) {
    if (Protocol::IsOffline()) return onConnect();
    // The socket that is closing would never open: the new one waits until it has closed.
    if (link.IsDisconnecting)
        return link.OnCloseOnce.push_back([musicIds, stageIds, address = string(address), onConnect] {
            ConnectImpl(musicIds, stageIds, address, onConnect);
        });
    if (IsOpen()) return onConnect();
    if (link.IsConnect && link.Socket) return link.OnOpenOnce.push_back(std::move(onConnect));

    link.IsConnect = link.IsConnecting = true;
    link.State = WebSocketState::CONNECTING;
    if (address.find_first_not_of(" \t\r\n") == string_view::npos || KelmUtils::IsDisableWebSocketUrl())
        return OnOpeningFailed();

    Catalogue().ClearKeptJson();
    Catalogue().ClearOnceEvents();
    link.PingTimer = 0;
    link.PingFailureCount = 0;
    link.OpeningSeconds = 0;
    link.OnOpenOnce.push_back([musicIds, stageIds, onConnect] {
        const auto onAccepted = [onConnect] {
            link.IsConnecting = false;
            onConnect();
        };
        send_connect(link.From.UserId(), Protocol::WebSocketSessionId(), musicIds, stageIds, onAccepted,
                     ServerErrors::OnError);
    });
    OpenSocket(address);
}

void CheckTimeouts(float seconds) {
    for (WebSocketParameter& request : link.Pending) {
        request.Update(seconds);
        if (request.IsTimeout()) request.Deactivate();
    }
    if (std::erase_if(link.Pending, [](const WebSocketParameter& request) { return request.IsDisable; }) > 0)
        OnErrorDisconnect(true);
}

/// The socket's own time-out runs on the clock of the wall; this one on the game's, as the requests' do.
void CheckOpening(float seconds) {
    if (!link.IsConnecting || link.State != WebSocketState::CONNECTING) return;
    if ((link.OpeningSeconds += seconds) > OPEN_TIME_OUT) OnErrorDisconnect();
}

void SendPing(float seconds) {
    if (!link.Socket || !link.IsConnect || link.IsConnecting || link.IsDisconnecting) return;
    link.PingTimer += seconds;
    if (link.PingTimer <= link.PingInterval) return;
    link.PingTimer = 0;
    send_ping_async([](const WebSocket::RecvPingR& reply) {
        if (reply.IsSuccess()) {
            link.PingFailureCount = 0;
        } else if (++link.PingFailureCount >= PING_RETRY_COUNT) {
            OnErrorDisconnect();
        }
    });
}

/// Sends nothing while the link is down or going down, or when there is no socket.
void SendAwaiting(i32 rpc, i32 recvRpc, const void* request, bool isSync) {
    if (!link.Socket || Protocol::IsOffline() || !link.IsConnect || link.IsDisconnecting) return;
    const string param = Base64Encoder::Encode(Catalogue().Find(rpc)->Encode(request));
    link.Socket->Send(Packer::PackText(fmt::format("rpc={}&param={}&hash={}", rpc, param,
                                                   KelmUtils::CreateHash(param, Packer::GetHashKey()))));
    WebSocketParameter& pending = link.Pending.emplace_back(rpc, recvRpc, TIME_OUT);
    pending.IsSync = isSync;
}

/// The id and the record of an item; unlike an API reply, an item may carry more ";" parts after them.
string_view IdAndRecord(string_view item) {
    const size_t first = item.find(';');
    return first == string_view::npos ? item : item.substr(0, item.find(';', first + 1));
}

void DispatchItem(string_view text) {
    const optional<WireFormat::Item> item = WireFormat::ParseItem(IdAndRecord(text));
    if (!item) Throw(ErrorKind::Format, "an item is not an id and a record");
    const MessageType* type = Catalogue().FindReceived(item->Id);
    if (!type) return;

    const DecodedMessage message(*type, item->Json);
    const auto oldest = std::ranges::find(link.Pending, item->Id, &WebSocketParameter::RecvRPC);
    if (oldest != link.Pending.end()) link.Pending.erase(oldest);
    message.Raise();
}

void DispatchReceived() {
    while (!link.IsStalled && !link.Received.empty()) {
        const string payload = std::move(link.Received.front());
        link.Received.pop_front();
        for (const string_view item : WireFormat::SplitItems(payload))
            Guarded("【WebSocket】Reading a message", [&] { DispatchItem(item); });
    }
}

} // namespace

void SetSources(Sources sources) {
    link.From = std::move(sources);
}

void Connect(string_view address, Action<> onConnect) {
    ConnectImpl(link.From.DownloadedMusicIds(), link.From.DownloadedStageIds(), address,
                std::move(onConnect));
}

void ConnectWithoutCacheCheck(string_view address, Action<> onConnect) {
    ConnectImpl({}, {}, address, std::move(onConnect));
}

void Disconnect(Action<> onClose) {
    if (link.IsDisconnecting && !Protocol::IsOffline()) return link.OnCloseOnce.push_back(std::move(onClose));
    if (Protocol::IsOffline() || link.State == WebSocketState::CLOSED || !IsOpen()) return onClose();
    link.IsDisconnecting = true;
    link.OnCloseOnce.push_back(std::move(onClose));
    link.Socket->Close();
}

void Clear() {
    if (Protocol::IsOffline()) return;
    Disconnect();
    link.Socket.reset();
    link.Received.clear();
    ForgetConnection();
    Catalogue().ClearKeptJson();
    mOnDisconnect = {};
    mOnClose = {};
    mOnError = {};
}

void Update(float unscaledSeconds) {
    if (link.IsConnect && link.State == WebSocketState::CLOSED) OnErrorDisconnect();
    CheckOpening(unscaledSeconds);
    CheckTimeouts(unscaledSeconds);
    SendPing(unscaledSeconds);
    DispatchReceived();
}

bool IsConnect() {
    return link.IsConnect;
}
bool IsNotConnect() {
    return !Protocol::IsOffline() && !link.IsConnect;
}

bool IsSending() {
    return link.IsConnecting || link.IsDisconnecting ||
           std::ranges::any_of(link.Pending, &WebSocketParameter::IsSync);
}

bool IsAwaitingReply() {
    return IsSending() && link.Received.empty() && link.State != WebSocketState::CLOSED;
}

WebSocketState ReadyState() {
    return IsOpen() ? WebSocketState::OPEN : WebSocketState::CLOSED;
}
void SetPingInterval(float seconds) {
    link.PingInterval = seconds;
}
void DefaultPingInterval() {
    link.PingInterval = PING_INTERVAL;
}
bool IsOffline() {
    return Protocol::IsOffline();
}

List<WebSocketParameter> SyncList() {
    List<WebSocketParameter> waiting;
    for (const WebSocketParameter& request : link.Pending)
        if (request.IsSync) waiting.push_back(request);
    return waiting;
}

bool IsAnyAwaitingReply() {
    return link.IsConnecting || link.IsDisconnecting || !link.Pending.empty();
}

List<i32> WaitList() {
    List<i32> ids;
    for (const WebSocketParameter& request : SyncList()) ids.push_back(request.RecvRPC);
    return ids;
}

bool IsLogEnabled() {
    return link.IsLogEnabled;
}
void SetLogEnabled(bool isEnabled) {
    link.IsLogEnabled = isEnabled;
}
void OnRecvDebug(i32 rpc, string json) {
    Catalogue().KeepJson(rpc, std::move(json));
}
const string& GetJsonData(i32 rpc) {
    return Catalogue().KeptJson(rpc);
}

void SendDummyProtocol() {
    const WebSocket::RecvStamp stamp{0};
    SendAwaiting(WebSocket::RecvStamp::Id, WebSocket::RecvBattleReadyR::Id, &stamp, true);
}

void StallReceiving() {
    link.IsStalled = true;
}

} // namespace kelm::WebSocketProtocol

namespace kelm {

bool RoomChannel::AnswersLocally() {
    return !WebSocketProtocol::link.Socket || Protocol::IsOffline();
}

void RoomChannel::Send(i32 rpc, const void* request, bool isSync) {
    WebSocketProtocol::SendAwaiting(rpc, rpc + 1, request, isSync);
}

} // namespace kelm
