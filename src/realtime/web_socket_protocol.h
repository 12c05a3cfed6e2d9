#pragma once

#include "base/action.h"
#include "base/list.h"
#include "base/types.h"
#include "core/json.h"

namespace kelm {

class MessageCatalogue;
class MessageCountMap;

enum class WebSocketState : u8 { CONNECTING, OPEN, CLOSING, CLOSED };

/// The one real-time link to the matching and room servers. Its messages are in realtime/messages/; see
/// docs/protocol.md.
///
/// Sends never queue: while the link is down they are dropped, and offline or before the first connection
/// they succeed at once with an empty reply. Events are raised only inside `Update`.
namespace WebSocketProtocol {

constexpr float PING_INTERVAL = 5;
/// How many refused pings are borne before the link is taken down: none.
constexpr int PING_RETRY_COUNT = 0;
/// A request that waits longer than this for its reply takes the link down.
constexpr float TIME_OUT = 5;

/// A request sent and not yet answered.
class WebSocketParameter {
public:
    WebSocketParameter(i32 rpc, i32 recvRpc, float timeout)
        : SendRpc(rpc), RecvRPC(recvRpc), m_waitTime(timeout) {}

    void Update(float deltaTime) { m_waitTime -= deltaTime; }
    /// Only once the time left is below zero.
    bool IsTimeout() const { return m_waitTime < 0; }
    void Deactivate() { IsDisable = true; }

    i32 SendRpc;
    /// The id of the reply awaited.
    i32 RecvRPC;
    bool IsDisable = false;

private:
    float m_waitTime;
};

/// Compares and hashes message ids by their number, for tables keyed by id.
struct SocketRpcComparer {
    bool operator()(i32 x, i32 y) const { return x == y; }
    size_t operator()(i32 rpc) const { return static_cast<size_t>(rpc); }
};

/// What the link needs to know from the layers above it. Each may be left empty.
struct Sources {
    Func<u64()> UserId{};
    /// Whether to connect over TLS.
    Func<bool()> IsAts{};
    Func<List<u32>()> DownloadedMusicIds{};
    Func<List<u32>()> DownloadedStageIds{};
};
void SetSources(Sources sources);

/// The link went down without being asked to: a lost socket, a time-out or a refused ping.
extern Action<> mOnDisconnect;
/// The socket has closed, whoever began it.
extern Action<> mOnClose;
/// The open link reported an error.
extern Action<> mOnError;

/// Opens the link to "host:port" and introduces the player. `onConnect` runs once the server has accepted,
/// and at once if the link is open or the game offline. A failure goes to `ServerErrors` and never calls
/// back.
void Connect(string_view address, Action<> onConnect = {});
/// The same without telling the server which songs and stages are on the device.
void ConnectWithoutCacheCheck(string_view address, Action<> onConnect = {});
/// `onClose` runs when the close has finished, or at once if the link is not open (a close under way
/// included). `Connect` waits for a close under way.
void Disconnect(Action<> onClose = {});
/// Drops the link, its queue and the three callbacks above, for the return to the title.
void Clear();
/// Once a frame: notices a lost link and time-outs, pings, and raises what has arrived.
void Update(float unscaledSeconds);

/// The steps of a connection: the sequence, making the socket for "host:port", opening it and introducing
/// the player.
void ConnectImpl(List<u32> cacheMusicIdList, List<u32> cacheStageIdList, string_view url,
                 Action<> onConnect = {});
void Init(string_view url);
void ConnectWebSocket(Action<> onConnect);
void ConnectProtocol(List<u32> cacheMusicIdList, List<u32> cacheStageIdList, Action<> onConnect);
/// The steps of `Update`: the requests' time-outs and the ping.
void OnTimeout(float deltaTime);
void OnSendPing(float deltaTime);
void Ping();
/// What the socket reports.
void OnConnect();
void OnMessage(const string& message);
void OnBinary(const Bytes& message);
void OnClose(u16 code, const string& message);
void OnError(const string& message);
/// Takes a failed link down: every request is forgotten, and `mOnDisconnect` hears of it.
void OnErrorDisconnect();

/// True from the start of a connection until it is torn down.
bool IsConnect();
/// Never true offline.
bool IsNotConnect();
/// Whether the link is connecting or closing, or a blocking request waits for its reply.
bool IsSending();
/// Whether the link is sending (as above) and nothing has arrived yet that `Update` would raise: what a clock
/// of fixed steps waits for, as it waits for a transfer.
bool IsAwaitingReply();
/// `OPEN` or `CLOSED`.
WebSocketState ReadyState();

void SetPingInterval(float seconds);
void DefaultPingInterval();
bool IsOffline();

/// The blocking requests awaiting their reply, the oldest first.
List<WebSocketParameter> SyncList();
/// The reply ids that `SyncList` awaits.
List<i32> WaitList();
/// Whether any request, blocking or not (a ping, a move), awaits its reply, or the link is connecting or
/// closing.
bool IsAnyAwaitingReply();

/// How many callbacks await each reply, by the name of its one-time event.
const MessageCountMap& CountTable();
/// Whether the link logs; nothing reads it yet.
bool IsLogEnabled();
void SetLogEnabled(bool isEnabled);
/// Dispatches one verified payload: its "#"-separated items in order, each read into its message's record,
/// which marks its reply as received and is raised on the message's persistent event, then on its one-shot
/// one. An unknown id or a request's id is passed over. An item that cannot be read throws; the items after
/// it go back to the front of the queue for the next pump, so that none is dispatched twice.
void OnDispatch(string_view text);
/// The reply `rpc` has come: the first entry awaiting it leaves the sync list, then the send list, each list
/// telling of its change even when nothing matched.
void OnRecv(i32 rpc);
template <class T>
void OnRecv(i32 rpc, const T&) {
    OnRecv(rpc);
}
/// Drops every callback waiting on a one-shot event, uncalled; done at each connection.
void ClearOnceEvents();
/// Keeps a copy of a message's JSON, replacing the one before; the copies are dropped at each connection.
void OnRecvDebug(i32 rpc, string json);
/// Keeps `param` as indented JSON.
template <class T>
requires(!std::convertible_to<const T&, string>) void OnRecvDebug(i32 rpc, const T& param) {
    OnRecvDebug(rpc, JsonManager::ToIndentJson(param));
}
/// The copy kept for `rpc`, or "".
const string& GetJsonData(i32 rpc);
/// Sends a stamp as a blocking request that waits for a battle's ready reply instead of its own, so that
/// without one the link times out: a way to try the time-out by hand.
void SendDummyProtocol();
/// Keeps what the room sends unread from now on, as on a link that has stalled on the way: requests still
/// time out, and the link is then lost as it would be, dropping what was kept. A way to try a lost link at a
/// chosen moment by hand.
void StallReceiving();

/// Every message of the link.
MessageCatalogue& Catalogue();

} // namespace WebSocketProtocol
} // namespace kelm
