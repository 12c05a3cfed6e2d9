/*
 * Keeps the one real-time link: opens the socket, sends hashed requests, matches replies to them
 * and tears the link down when it fails. The functions share the `link` state. A connection runs
 * through ConnectImpl, Init, ConnectWebSocket and ConnectProtocol. The socket's callbacks verify
 * incoming text and queue it in `Received`; Update, called once a frame, checks for a lost link,
 * counts time-outs, pings and then dispatches that queue. A sent request leaves an entry in
 * `SendList`, which OnRecv removes when the awaited id arrives, and an entry left too long brings
 * the link down.
 */
#include "realtime/web_socket_protocol.h"

#include "base/error.h"
#include "base/log.h"
#include "core/codecs.h"
#include "core/kelm_utils.h"
#include "core/packer.h"
#include "core/parse.h"
#include "core/selectable_list.h"
#include "core/strings.h"
#include "core/task.h"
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
    // Set before the socket opens, so that the introducing request passes CanSend; it does not
    // mean that the socket is open.
    bool IsConnect = false;
    bool IsConnecting = false; ///< Until the server has accepted the player.
    // Set by Disconnect and reset by the callback it queues or by a teardown; meanwhile sends and
    // pings are held back and ConnectImpl waits.
    bool IsDisconnecting = false;
    List<Action<>> OnConnectOnce;
    List<Action<>> OnErrorOnce;
    List<Action<>> OnCloseOnce;
    /// The blocking requests awaiting their reply; each is also in `SendList`.
    SelectableList<Ptr<WebSocketParameter>> SyncList;
    /// Every request awaiting its reply, the oldest first.
    SelectableList<Ptr<WebSocketParameter>> SendList;
    std::deque<string> Received; ///< Verified payloads.
    float PingTimer = 0;
    float PingInterval = PING_INTERVAL;
    int PingFailureCount = 0;
    bool IsLogEnabled = true;
    bool IsStalled = false; ///< What arrives stays in `Received`, unread, until the link is lost.
} link;

bool IsOpen() {
    return link.Socket && link.Socket->IsOpen();
}

/// Whether a request would go out now: the link is up, or coming up, and not going down.
bool CanSend() {
    return link.Socket && !Protocol::IsOffline() && link.IsConnect && !link.IsDisconnecting;
}

// The list is emptied before the first action runs, so an action may add to the same list: the
// addition waits for the next event instead of disturbing this loop.
void RunOnce(List<Action<>>& actions) {
    for (const Action<>& action : std::exchange(actions, {})) action();
}

/// What a stalled link kept never arrived.
void EndStall() {
    if (std::exchange(link.IsStalled, false)) link.Received.clear();
}

// Both lists share their entries, so they are emptied together and without telling their
// listeners. Verified payloads survive this unless the link was stalled, and are still dispatched.
void ClearPending() {
    EndStall();
    link.SyncList.ClearWithoutCallback();
    link.SendList.ClearWithoutCallback();
}

/// The placeholder that stands for the server while the debug panel disables it: it names none.
constexpr string_view DISABLED_URL = "ws://dummy:3100";

} // namespace

void OnErrorDisconnect() {
    // Disconnect adds an entry only if the socket is open. With 2 entries waiting, the new one has
    // index 2, and the size growing to 3 tells that a close was begun here.
    const size_t waiting = link.OnCloseOnce.size();
    Disconnect();
    const bool isClosing = link.OnCloseOnce.size() > waiting;
    // A copy is called, since the listener may replace or clear `mOnDisconnect` while it runs.
    const Action<> listener = mOnDisconnect;
    listener();
    link.IsConnect = link.IsDisconnecting = link.IsConnecting = false;
    link.State = WebSocketState::CLOSED;
    ClearPending();
    link.OnConnectOnce.clear();
    link.OnErrorOnce.clear();
    // The close begun above is dropped with the link. One that was under way before will never finish on
    // this link, so whoever waits for it has it now.
    List<Action<>> closed = std::exchange(link.OnCloseOnce, {});
    if (isClosing) closed.erase(closed.begin() + std::ptrdiff_t(waiting));
    RunOnce(closed);
}

namespace {

/// The socket could not be opened.
void OnConnectError() {
    ServerErrors::Raised({ServerError::Kind::LinkFailed});
    OnErrorDisconnect();
}

} // namespace

void OnConnect() {
    link.State = WebSocketState::OPEN;
    // By index: a handler may add another, which runs too, and the list is emptied only after them all.
    for (size_t i = 0; i < link.OnConnectOnce.size(); ++i) {
        // Copied out of the list, because a handler that adds another can make the list reallocate
        // under the one running.
        const Action<> handler = link.OnConnectOnce[i];
        handler();
    }
    link.OnConnectOnce.clear();
    // The opening has succeeded, so OnConnectError must not stay behind and answer a later error
    // on the open link.
    link.OnErrorOnce.clear();
}

// A requested close has its callback in `OnCloseOnce`, which resets `IsConnect`. Without one
// `IsConnect` stays true beside the CLOSED state, and the next Update takes that for a lost link.
void OnClose(u16, const string&) {
    link.State = WebSocketState::CLOSED;
    RunOnce(link.OnCloseOnce);
    const Action<> listener = mOnClose;
    listener();
}

// Before the socket is open, the one-time handlers include OnConnectError, which tears the attempt
// down. On an open link `mOnError` is told and the link stays up; otherwise the state becomes
// CLOSED for Update to notice.
void OnError(const string& message) {
    if (IsNullOrWhiteSpace(message)) return;
    Log::Warning("【WebSocket】{}", message);
    RunOnce(link.OnErrorOnce);
    if (link.State != WebSocketState::CLOSED && IsOpen()) {
        const Action<> listener = mOnError;
        return listener();
    }
    link.State = WebSocketState::CLOSED;
}

// Runs when the socket reports, not when the game reads: the payload is copied into the queue, as
// the verified view does not own its characters, and its handlers wait for Update.
void OnMessage(const string& text) {
    if (const optional<string_view> payload = WireFormat::Verify(text, Packer::GetHashKey()))
        link.Received.emplace_back(*payload);
    else
        ServerErrors::Raised({ServerError::Kind::LinkTampered});
}

void OnBinary(const Bytes& frame) {
    string text;
    try {
        text = Packer::UnpackText(frame);
    } catch (const Error& error) {
        Log::Warning("【WebSocket】A frame does not unpack: {}", error.what());
    }
    OnMessage(text);
}

// Splits at the first colon and cuts the port at the next: "host:3100" gives host "host" and port
// 3100. A missing or unreadable port becomes 0. A blank address returns before a socket is made.
void Init(string_view url) {
    if (KelmUtils::IsDisableWebSocketUrl()) url = DISABLED_URL;
    if (IsNullOrWhiteSpace(url)) return;
    const size_t colon = url.find(':');
    const string_view host = url.substr(0, colon);
    string_view portText = colon == string_view::npos ? string_view{} : url.substr(colon + 1);
    portText = portText.substr(0, portText.find(':'));
    const i32 port = TryParse<i32>(portText).value_or(0);
    link.Socket = std::make_unique<WebSocketClient>(
        fmt::format("{}://{}:{}/", link.From.IsAts() ? "wss" : "ws", host, port));
    link.Socket->OnOpen = OnConnect;
    link.Socket->OnMessage = OnMessage;
    link.Socket->OnBinary = OnBinary;
    link.Socket->OnClosed = OnClose;
    link.Socket->OnError = OnError;
    link.Socket->AddHeader("Authorization", WireFormat::BasicAuthorization());
    Catalogue().ClearKeptJson();
    ClearOnceEvents();
    link.PingFailureCount = 0;
    link.PingTimer = 0;
}

void ConnectWebSocket(Action<> onConnect) {
    // Both handlers are registered before Open, so they are in place whenever the socket reports
    // its result.
    link.OnConnectOnce.push_back(std::move(onConnect));
    link.OnErrorOnce.push_back(OnConnectError);
    // Without a socket to open (a blank address), the opening has failed already.
    if (!link.Socket) return OnConnectError();
    link.Socket->Open();
}

void ConnectProtocol(List<u32> cacheMusicIdList, List<u32> cacheStageIdList, Action<> onConnect) {
    send_connect(link.From.UserId(), Protocol::WebSocketSessionId(), std::move(cacheMusicIdList),
                 std::move(cacheStageIdList), std::move(onConnect), ServerErrors::OnError);
}

// The order of the checks matters: a closing socket may still count as open, so `IsDisconnecting`
// is tested before IsOpen. A call made while another connection is opening joins that one instead
// of replacing its socket.
void ConnectImpl(List<u32> cacheMusicIdList, List<u32> cacheStageIdList, string_view url,
                 Action<> onConnect) {
    if (Protocol::IsOffline()) return onConnect();
    // The socket that is closing would never open: the new one waits until it has closed.
    if (link.IsDisconnecting)
        return link.OnCloseOnce.push_back([cacheMusicIdList, cacheStageIdList, url = string(url), onConnect] {
            ConnectImpl(cacheMusicIdList, cacheStageIdList, url, onConnect);
        });
    if (IsOpen()) return onConnect();
    if (link.IsConnect && link.Socket) return link.OnConnectOnce.push_back(std::move(onConnect));

    // `IsConnecting` holds pings back until the last step has finished, while `IsConnect` already
    // lets the introducing request out.
    link.IsConnect = link.IsConnecting = true;
    link.State = WebSocketState::CONNECTING;
    Init(url);
    SingleTaskWithLog task;
    task.Add("ConnectWebSocket", [](Action<> next) { ConnectWebSocket(std::move(next)); });
    task.Add("ConnectProtocol", [cacheMusicIdList, cacheStageIdList](Action<> next) {
        ConnectProtocol(cacheMusicIdList, cacheStageIdList, std::move(next));
    });
    task.Play("【WebSocket】ConnectImpl", [onConnect] {
        link.IsConnecting = false;
        onConnect();
    });
}

namespace {

// The pump's own handlers, made once.
bool IsDisabled(const Ptr<WebSocketParameter>& request) {
    return request->IsDisable;
}

// A success resets the count. With PING_RETRY_COUNT at 0, the first refusal raises the count to 1,
// and 1 >= 0 takes the link down.
void OnPingReply(const WebSocket::RecvPingR& reply) {
    if (reply.IsSuccess()) {
        link.PingFailureCount = 0;
    } else if (++link.PingFailureCount >= PING_RETRY_COUNT) {
        OnErrorDisconnect();
    }
}

} // namespace

// One expired request is enough to drop the whole link. Only `SendList` is filtered here, because
// the teardown that follows empties `SyncList` as well.
void OnTimeout(float deltaTime) {
    if (link.SendList.empty()) return;
    for (const Ptr<WebSocketParameter>& request : link.SendList) {
        request->Update(deltaTime);
        if (request->IsTimeout()) request->Deactivate();
    }
    if (link.SendList.RemoveAllWithoutCallback(IsDisabled) > 0) OnErrorDisconnect();
}

void Ping() {
    if (!link.Socket) return;
    send_ping_async(OnPingReply);
}

// Pings once the timer exceeds the interval: at 5 seconds exactly it still waits. The timer
// restarts from 0, so the excess of a long frame is not carried over.
void OnSendPing(float deltaTime) {
    if (!link.Socket || !link.IsConnect || link.IsConnecting || link.IsDisconnecting) return;
    link.PingTimer += deltaTime;
    if (link.PingTimer <= link.PingInterval) return;
    link.PingTimer = 0;
    Ping();
}

namespace {

/// Sends nothing while the link is down or going down, or when there is no socket.
void SendAwaiting(i32 rpc, i32 recvRpc, const void* request, bool isSync) {
    if (!CanSend()) return;
    const string param = Base64Encoder::Encode(Catalogue().Find(rpc)->Encode(request));
    link.Socket->Send(Packer::PackText(fmt::format("rpc={}&param={}&hash={}", rpc, param,
                                                   KelmUtils::CreateHash(param, Packer::GetHashKey()))));
    const Ptr<WebSocketParameter> pending = New<WebSocketParameter>(rpc, recvRpc, TIME_OUT);
    link.SendList.Add(pending);
    if (isSync) link.SyncList.Add(pending);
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

    // Decoding comes first, so an unreadable reply does not count as received and its request can
    // still time out. OnRecv comes before the handlers, so that a handler sending the same request
    // again does not have its new entry removed.
    const DecodedMessage message = Catalogue().Decode(*type, item->Json);
    OnRecv(item->Id);
    message.Raise();
}

void DispatchReceived() {
    while (!link.IsStalled && !link.Received.empty()) {
        // The payload leaves the queue before it is read, because the items are views into it and
        // a handler may clear the queue.
        const string payload = std::move(link.Received.front());
        link.Received.pop_front();
        // After a failure the loop ends for this frame; what is left in the queue waits for the
        // next Update.
        if (!Guarded("【WebSocket】Reading a message", [&] { OnDispatch(payload); })) return;
    }
}

} // namespace

void OnDispatch(string_view text) {
    const List<string_view> items = WireFormat::SplitItems(text);
    for (size_t i = 0; i < items.size(); ++i) {
        try {
            DispatchItem(items[i]);
        } catch (...) {
            string rest;
            // If the second of the items A, B and C throws, A has been raised, B is dropped and
            // "C#" returns to the front of the queue.
            for (size_t next = i + 1; next < items.size(); ++next) (rest += items[next]) += '#';
            if (!rest.empty()) link.Received.push_front(std::move(rest));
            throw;
        }
    }
}

void OnRecv(i32 rpc) {
    const auto awaits = [rpc](const Ptr<WebSocketParameter>& request) { return request->RecvRPC == rpc; };
    link.SyncList.Remove(awaits);
    link.SendList.Remove(awaits);
}

void ClearOnceEvents() {
    Catalogue().ClearOnceEvents();
}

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

// Sets no flag when there is nothing open to close. Otherwise the state is reset by the queued
// callback, before the caller's `onClose`, so that `onClose` may connect again.
void Disconnect(Action<> onClose) {
    if (Protocol::IsOffline() || !link.Socket || link.State == WebSocketState::CLOSED || !IsOpen())
        return onClose();
    link.IsDisconnecting = true;
    link.OnCloseOnce.push_back([onClose = std::move(onClose)] {
        // A close during the handshake ends it too: nothing is connecting any more.
        link.IsConnect = link.IsDisconnecting = link.IsConnecting = false;
        link.PingFailureCount = 0;
        link.PingTimer = 0;
        ClearPending();
        onClose();
    });
    link.Socket->Close();
}

void Clear() {
    if (Protocol::IsOffline()) return;
    // Starts the close while the socket still exists. The callback this queues is dropped below
    // with the others, so the flags are reset here by hand.
    Disconnect();
    link.Socket.reset();
    ClearPending();
    Catalogue().ClearKeptJson();
    link.Received.clear();
    link.IsConnect = link.IsConnecting = link.IsDisconnecting = false;
    link.OnConnectOnce.clear();
    link.OnErrorOnce.clear();
    link.OnCloseOnce.clear();
    mOnError = {};
    mOnDisconnect = {};
    mOnClose = {};
}

// The lost-link check comes first, so that the later steps see a link already torn down. Time-outs
// are counted before dispatch, so a reply still in the queue does not keep its request from
// expiring.
void Update(float unscaledSeconds) {
    if (link.IsConnect && link.State == WebSocketState::CLOSED &&
        !(link.IsDisconnecting && link.IsConnecting))
        OnErrorDisconnect();
    OnTimeout(unscaledSeconds);
    OnSendPing(unscaledSeconds);
    DispatchReceived();
}

bool IsConnect() {
    return link.IsConnect;
}
bool IsNotConnect() {
    return !Protocol::IsOffline() && !link.IsConnect;
}

bool IsSending() {
    return link.IsConnecting || link.IsDisconnecting || !link.SyncList.empty();
}

bool IsAwaitingReply() {
    return IsSending() && link.Received.empty() && link.State != WebSocketState::CLOSED;
}

WebSocketState ReadyState() {
    return IsOpen() ? WebSocketState::OPEN : WebSocketState::CLOSED;
}
void SetPingInterval(float time) {
    link.PingInterval = time;
}
void DefaultPingInterval() {
    link.PingInterval = PING_INTERVAL;
}
bool IsOffline() {
    return Protocol::IsOffline();
}

// Returns copies, so the result stays valid after replies arrive but does not follow later
// changes.
List<WebSocketParameter> SyncList() {
    List<WebSocketParameter> waiting;
    for (const Ptr<WebSocketParameter>& request : link.SyncList) waiting.push_back(*request);
    return waiting;
}

bool IsAnyAwaitingReply() {
    return link.IsConnecting || link.IsDisconnecting || !link.SendList.empty();
}

List<i32> WaitList() {
    List<i32> ids;
    for (const Ptr<WebSocketParameter>& request : link.SyncList) ids.push_back(request->RecvRPC);
    return ids;
}

const MessageCountMap& CountTable() {
    return Catalogue().CountTable();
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
    const WebSocketProtocol::JsonSendParamStamp stamp{0};
    SendAwaiting(WebSocketProtocol::JsonSendParamStamp::Id, WebSocket::RecvBattleReadyR::Id, &stamp, true);
}

void StallReceiving() {
    link.IsStalled = true;
}

} // namespace kelm::WebSocketProtocol

namespace kelm {

/// Without a socket nothing would ever reply. A socket that is not connected sends nothing and leaves the
/// completion waiting for its reply, or for the next connection, which drops it.
bool RoomChannel::AnswersLocally() {
    return !WebSocketProtocol::link.Socket || Protocol::IsOffline();
}

// A reply's id is its request's plus one: request 100 awaits 101.
void RoomChannel::Send(i32 rpc, const void* request, bool isSync) {
    WebSocketProtocol::SendAwaiting(rpc, rpc + 1, request, isSync);
}

} // namespace kelm
