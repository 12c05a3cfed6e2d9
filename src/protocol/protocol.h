#pragma once

#include "base/action.h"
#include "base/event.h"
#include "base/list.h"
#include "base/types.h"
#include "protocol/functions.h"

#include <exception>
#include <map>

namespace kelm {

class MessageCatalogue;
struct WWWNetworkParameter;
class MessageCountMap;
struct RecvPingR;

/// The client of the game API. Its messages are in protocol/messages/; see docs/protocol.md.
namespace Protocol {

constexpr i32 PROTOCOL_ID = 1;
/// The session id that `Init` sets, before the server has set one.
constexpr string_view DEFAULT_SESSION_ID = "1";
constexpr float INTERVAL_PING_SEC = 60;

/// Callbacks kept under the sequence number of a request.
struct SequenceAction {
    SequenceAction() = default;
    SequenceAction(Action<> onRemoved, Action<> onIncreased) {
        if (onRemoved) mRemoved += std::move(onRemoved);
        if (onIncreased) mIncreased += std::move(onIncreased);
    }

    /// Runs once every item of the request's reply has been raised, or when the client is cancelled.
    Event<> mRemoved;
    /// Nothing raises it yet.
    Event<> mIncreased;

    void OnRemoved() const { mRemoved(); }
    void OnIncreased() const { mIncreased(); }
};

/// What the client needs to know from the layers above it. Each may be left empty.
struct Sources {
    Func<string()> ResourceVersion{};
    /// The ping timer runs only while this holds.
    Func<bool()> IsLoggedIn{};
    /// Holds a due ping back: during a live, or while an error dialog is open.
    Func<bool()> IsPingHeld{};
};
void SetSources(Sources sources);

/// A blocking request has failed twice: its message id, the reason phrase of the last reply ("" without one),
/// and the action that posts it again. The client waits until that action or `Cancel`.
extern Event<i32, const string&, Action<>> RetryAsked;
/// The periodic ping was answered.
extern Event<const RecvPingR&> Pinged;

/// Starts afresh against a server: no session, no requests, no waiting callbacks.
void Init(string url);
/// Abandons all requests; their callbacks never run. The session stays.
void Cancel();
/// Once a frame: posts the next request, and the ping when it is due. Replies arrive in `Network::Poll`.
void Update(float unscaledSeconds);
/// Counts the time since the last ping, logged in and online, and sends the next one when it is due, unless
/// pings are held or one is already on its way.
void SendPing(float unscaledSeconds);

void SetUrl(string url);
const string& Url();
/// The session cookie with its name, or "1" before the server has set one.
const string& SessionId();
/// The bare session id, or "" before the server has set one.
const string& WebSocketSessionId();

/// Whether a request other than the ping is queued or in flight. Still true inside its callbacks.
bool IsSending();
bool IsNotSending();
/// The ids of the blocking requests not yet answered, once each.
const List<i32>& SyncList();
/// The ids of every unfinished request in the order sent, the one in flight first.
const List<i32>& SendList();
/// Enters a blocking request in `SyncList` unless it is there.
void AddSyncList(i32 rpc);
/// A request was queued: it goes to the end of `SendList`.
void OnRequested(i32 rpc);

/// Stores the session cookie item (name, "=" and value) for the requests to come and those still queued.
void SetSeesionId(string sessionId);

/// Adds the callbacks to those kept for the sequence number `seq`. Both stay until that number's reply.
void AddSequenceAction(int seq, Action<> onRemoved, Action<> onIncreased = {});
/// Runs and forgets the callbacks kept for `seq`; nothing if there are none.
void RemoveSequenceAction(int seq);

/// Whether the client logs; nothing reads it yet.
bool IsLogEnabled();
void SetLogEnabled(bool isEnabled);
/// Keeps a copy of a message's JSON, replacing the one before.
void OnRecvDebug(i32 rpc, string json);
/// The copy kept for `rpc`, or "".
const string& GetJsonData(i32 rpc);
void OnSentDebug(i32 rpc, string_view json);
void onExceptionRecv(i32 rpc, const std::exception& error);
/// Offline, every request succeeds at once with an empty reply and raises no event.
bool IsOffline();

void SetPingInterval(float seconds);
/// Of one whole exchange; 60 by default.
void SetTimeout(float seconds);

/// Decodes a verified payload, then raises its items in the order they stand, then runs the sequence action
/// of the request being answered. Empty items, items that are not an id, ";" and Base64, and items of
/// requests or unknown ids are passed over. Answers false for an empty payload or an item
/// of a known reply without a record (empty JSON or null). Throws if an item's Base64, the JSON of a known
/// reply or one of its 64-bit texts is malformed. Either way the items ahead of the failing one have been
/// raised and those after it are not. `current` is the request answered, which decoding does not read.
bool dispatch(string_view payload, const WWWNetworkParameter& current);

/// Asked of every readable item once its JSON is decoded, before its id is looked up. An item it refuses is
/// passed over; it refuses none.
bool OnPrereceived(i32 id, string_view json);
/// An item of a known reply gave no record: the reply is refused.
void onErrorParseJson(i32 id, string_view json);
/// An item has been raised.
void OnReceived(i32 id, string_view json);

/// Gives a request its sequence number, signs its record into the form and queues it; a blocking one joins
/// `SyncList` first. `sendParam` is the request record of `rpc`. Throws if the queue is full.
void OnSent(bool isSync, FUNCTIONS rpc, const void* sendParam);

/// Every message of the game API.
MessageCatalogue& Catalogue();
/// How many callbacks wait for each request's reply, by the name of its one-shot event: a diagnostic.
const MessageCountMap& CountTable();

} // namespace Protocol

/// How the client finds its session in a cookie header.
namespace ProtocolUtility {

constexpr string_view COOKIE_NAME = "connect.sid";
constexpr char COOKIE_SPLIT[] = {';'};

/// The first item of the header that starts with the cookie's name in any case, name and "=" included, or "".
/// Items are not trimmed, so one after "; " does not match.
string GetSessionId(string_view cookie);

} // namespace ProtocolUtility
} // namespace kelm
