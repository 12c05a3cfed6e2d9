/*
 * Runs the client side of the game's message exchange around one file-local `client` object. A
 * request enters through `ApiChannel::Send` and `OnSent`, which numbers it, encodes and signs its
 * record and hands it to the engine; the engine reports back through its `Owner` interface. A
 * reply payload goes to `dispatch`, which raises the event of each known item and then the
 * callbacks kept under the request's sequence number. The free functions and the engine's
 * callbacks share the session and the two request lists. `Init` has to come first, since it sets
 * the URL and ties the send list to `IsSending`.
 */
#include "protocol/protocol.h"

#include "core/codecs.h"
#include "core/kelm_utils.h"
#include "core/selectable_list.h"
#include "net/message_catalogue.h"
#include "net/www_network_game_engine.h"
#include "protocol/messages/system.h"

#include <map>
#include <unordered_map>

namespace kelm::Protocol {

Event<i32, const string&, Action<>> RetryAsked;
Event<const RecvPingR&> Pinged;

namespace {

constexpr i32 PING = i32(FUNCTIONS::PING);
// The default is declared in both places, and the build stops if the two drift apart.
static_assert(DEFAULT_SESSION_ID == WireFormat::DEFAULT_SESSION_ID);

/// The retry dialog's OK: posts the failed request again. The client lives as long as the process.
void RetrySend();

class Client final : public WWWNetworkGameEngine::Owner {
public:
    string Url() const override { return m_url; }
    // The qualifier is needed: a plain `OnRequested` would find this member and call itself
    // without end.
    void OnRequested(i32 rpc) override { Protocol::OnRequested(rpc); }
    string ReplyKey() const override { return WireFormat::SigningKey(m_sessionId); }

    bool Dispatch(string_view payload, const WWWNetworkParameter& current) override {
        return Protocol::dispatch(payload, current);
    }

    // A header without the session item leaves the current session alone. From "connect.sid=abc;
    // Path=/" the text kept is "connect.sid=abc", name included.
    void OnSetCookie(string_view header) override {
        string cookie = ProtocolUtility::GetSessionId(header);
        if (!cookie.empty()) SetSeesionId(std::move(cookie));
    }

    void OnConnectedSuccess(i32 rpc) override {
        TakeOffSendList(rpc);
        if (m_syncList.Contains(rpc)) m_syncList.Remove(rpc);
    }

    void OnError(i32) override { m_isError = true; }

    // Asks the player if any blocking request is unfinished, not just when the failed one blocks:
    // with 5 and 9 in the send list and 9 in the sync list, a failure of 5 asks too. Nothing is
    // removed then, so the request can be posted again. Otherwise a request is posted again unless
    // it is a ping or `OnError` has set the flag; those are given up, which also lets `SendPing`
    // queue a new ping.
    void OnRetired(i32 rpc, const string& error) override {
        const bool isBlocked =
            std::ranges::any_of(m_syncList, [&](i32 id) { return m_sendList.Contains(id); });
        if (isBlocked) {
            RetryAsked(rpc, error, RetrySend);
        } else if (rpc != PING && !m_isError) {
            m_engine.RetrySend();
        } else {
            m_isError = false;
            TakeOffSendList(rpc);
            m_engine.CancelSend();
        }
    }

    std::map<int, SequenceAction> m_sequenceTable;
    /// The last JSON of each message, for debugging.
    std::unordered_map<FUNCTIONS, string, FunctionsComparer, FunctionsComparer> m_jsonTable;
    // Gets a reference to a client still under construction: the members below do not exist yet,
    // so the engine's constructor must not call its owner.
    WWWNetworkGameEngine m_engine{*this};
    /// The blocking requests not yet answered, once each.
    SelectableList<i32> m_syncList;
    /// Every unfinished request, the one in flight first. `Init` has it keep `m_isSending`.
    SelectableList<i32> m_sendList;
    bool m_isError = false;
    string m_url;
    string m_sessionId{DEFAULT_SESSION_ID};
    string m_webSocketSessionId;
    float m_pingTimer = 0;
    bool m_isLogEnabled = true;
    float m_pingInterval = INTERVAL_PING_SEC;
    bool m_isSending = false;
    Sources From;

private:
    void TakeOffSendList(i32 rpc) {
        // Ids may repeat in this list, one entry for each request, so only the front is compared
        // and removed. With 7, 9, 7 queued, finishing the first 7 leaves 9, 7.
        if (!m_sendList.empty() && m_sendList[0] == rpc) m_sendList.RemoveAt(0);
    }
};

Client client;

void RetrySend() {
    client.m_engine.RetrySend();
}

/// The send list's change callback, from `Init` on: keeps `IsSending`.
void OnChangedList() {
    // Pings do not count: a list of just `PING` gives false, `PING` and one other id gives true.
    client.m_isSending = std::ranges::any_of(client.m_sendList, [](i32 id) { return id != PING; });
}

/// The form of a request: its record as JSON in Base64, signed under the session of the moment.
List<WireFormat::FormField> CreateFormData(i32 rpc, int sequence, const void* sendParam) {
    // `rpc` has to be an id that the catalogue knows. The record is encoded here, so `sendParam`
    // need not outlive the call. The hash below covers the Base64 text, not the JSON.
    const string param = Base64Encoder::Encode(Catalogue().Find(rpc)->Encode(sendParam));
    return {{"act", "1"},
            {"rpc", std::to_string(rpc)},
            {"req", "0"},
            {"seq", std::to_string(sequence)},
            {"param", param},
            {"rver", client.From.ResourceVersion()},
            {"hash", KelmUtils::CreateHash(param, WireFormat::SigningKey(client.m_sessionId))}};
}

} // namespace

void SetSources(Sources sources) {
    client.From = std::move(sources);
}

// The ping interval, the log switch and the sources keep their values.
void Init(string url) {
    client.m_sequenceTable.clear();
    client.m_jsonTable.clear();
    client.m_engine.Cancel();
    client.m_syncList.Clear();
    client.m_sendList.Clear();
    client.m_isError = false;
    client.m_url.clear();
    client.m_sessionId = DEFAULT_SESSION_ID;
    client.m_webSocketSessionId.clear();
    client.m_pingTimer = 0;
    client.m_sendList.mChanged = [] { OnChangedList(); };
    SetUrl(std::move(url));
    Catalogue().ClearOnceEvents();
}

// The callbacks run from a copy of the table, because one of them may add or remove entries while
// the loop runs. They run before the lists are cleared, so an entry that a callback adds to either
// list is dropped with the rest.
void Cancel() {
    // The entries stay: only `Init` or the removal of their number takes them out.
    for (const auto& [seq, action] : std::map(client.m_sequenceTable)) action.OnRemoved();
    if (!client.m_sendList.empty()) client.m_engine.Cancel();
    client.m_syncList.Clear();
    client.m_sendList.Clear();
    Catalogue().ClearOnceEvents();
}

void SendPing(float unscaledSeconds) {
    // Time spent offline or logged out is not counted, but what was counted before is kept.
    if (IsOffline() || !client.From.IsLoggedIn()) return;
    client.m_pingTimer += unscaledSeconds;
    // The timer is not reset while a due ping is held back. With an interval of 60 and a hold
    // lasting until 75, the ping goes out on the first call after the hold ends.
    if (client.m_pingTimer < client.m_pingInterval || client.From.IsPingHeld() ||
        client.m_sendList.Contains(PING))
        return;
    client.m_pingTimer = 0;
    send_ping_async([](const RecvPingR& reply) { Pinged(reply); });
}

void Update(float unscaledSeconds) {
    client.m_engine.Update();
    SendPing(unscaledSeconds);
}

void SetUrl(string url) {
    client.m_url = std::move(url);
}
const string& Url() {
    return client.m_url;
}
const string& SessionId() {
    return client.m_sessionId;
}
const string& WebSocketSessionId() {
    return client.m_webSocketSessionId;
}

bool IsSending() {
    return client.m_isSending;
}

bool IsNotSending() {
    return !IsSending();
}
const List<i32>& SyncList() {
    return client.m_syncList.Items();
}
const List<i32>& SendList() {
    return client.m_sendList.Items();
}
void AddSyncList(i32 rpc) {
    if (!client.m_syncList.Contains(rpc)) client.m_syncList.Add(rpc);
}
void OnRequested(i32 rpc) {
    client.m_sendList.Add(rpc);
}

void SetSeesionId(string sessionId) {
    client.m_sessionId = std::move(sessionId);
    client.m_webSocketSessionId = KelmUtils::ExtractSessionId(client.m_sessionId);
    client.m_engine.SetSendQueueSessionID(client.m_sessionId);
}

void AddSequenceAction(int seq, Action<> onRemoved, Action<> onIncreased) {
    const auto found = client.m_sequenceTable.find(seq);
    // The first call for a number makes its entry and later ones append, so callbacks from several
    // callers all run for the same reply.
    if (found == client.m_sequenceTable.end())
        return void(client.m_sequenceTable.emplace(
            seq, SequenceAction(std::move(onRemoved), std::move(onIncreased))));
    if (onRemoved) found->second.mRemoved += std::move(onRemoved);
    if (onIncreased) found->second.mIncreased += std::move(onIncreased);
}

void RemoveSequenceAction(int seq) {
    const auto found = client.m_sequenceTable.find(seq);
    if (found == client.m_sequenceTable.end()) return;
    // Taken out before it is raised, since a callback may cancel and so empty the table. What a callback adds
    // under `seq` goes with the entry.
    const SequenceAction action = std::move(found->second);
    action.OnRemoved();
    // Erased by key, not through `found`, which is invalid if a callback has emptied the table. A
    // key that is already gone is no error.
    client.m_sequenceTable.erase(seq);
}

bool IsLogEnabled() {
    return client.m_isLogEnabled;
}
void SetLogEnabled(bool isEnabled) {
    client.m_isLogEnabled = isEnabled;
}
void OnRecvDebug(i32 rpc, string json) {
    client.m_jsonTable[FUNCTIONS(rpc)] = std::move(json);
}
const string& GetJsonData(i32 rpc) {
    // Gives the "not found" case something lasting to refer to. A reference to a stored text
    // changes with the next `OnRecvDebug` for that id and dies with `Init`.
    static const string none;
    const auto found = client.m_jsonTable.find(FUNCTIONS(rpc));
    return found == client.m_jsonTable.end() ? none : found->second;
}
void OnSentDebug(i32, string_view) {}
void onExceptionRecv(i32, const std::exception&) {}

bool IsOffline() {
    return KelmUtils::IsOffline();
}
void SetPingInterval(float seconds) {
    client.m_pingInterval = seconds;
}
void SetTimeout(float seconds) {
    client.m_engine.TimeoutSeconds = seconds;
}

const MessageCountMap& CountTable() {
    return Catalogue().CountTable();
}

bool OnPrereceived(i32, string_view) {
    return true;
}
void onErrorParseJson(i32, string_view) {}
void OnReceived(i32, string_view) {}

void OnSent(bool isSync, FUNCTIONS rpc, const void* sendParam) {
    const i32 id = i32(rpc);
    if (isSync) AddSyncList(id);
    const int sequence = client.m_engine.IncrementSequenceNum();
    client.m_engine.Request({id, sequence, client.m_sessionId, CreateFormData(id, sequence, sendParam)});
}

bool dispatch(string_view payload, const WWWNetworkParameter&) {
    if (payload.empty()) return false;
    // Items are handled strictly in the order they stand: each item's handlers have run before the next item
    // is decoded, so a later item that fails leaves the earlier ones raised.
    for (const string_view text : WireFormat::SplitItems(payload)) {
        optional<WireFormat::Item> item = WireFormat::ParseItem(text);
        if (!item || !OnPrereceived(item->Id, item->Json)) continue;
        const MessageType* type = Catalogue().FindReceived(item->Id);
        if (!type) continue;
        // Checked after the lookup, so "null" under an unknown id is just passed over. For a known
        // id it ends the reply: with items A, "null" and C, A has been raised, C is never decoded
        // and the sequence callbacks do not run here.
        if (item->Json.empty() || item->Json == "null") {
            onErrorParseJson(item->Id, item->Json);
            return false;
        }
        Catalogue().Decode(*type, item->Json).Raise();
        OnReceived(item->Id, item->Json);
    }
    // Comes after the loop so that the callbacks find every item already handled. It also runs
    // when all items were passed over.
    RemoveSequenceAction(client.m_engine.CurrentSequenceNum());
    return true;
}

} // namespace kelm::Protocol

namespace kelm {

bool ApiChannel::AnswersLocally() {
    return Protocol::IsOffline();
}

void ApiChannel::Send(i32 rpc, const void* request, bool isSync) {
    Protocol::OnSent(isSync, FUNCTIONS(rpc), request);
}

string ProtocolUtility::GetSessionId(string_view cookie) {
    // The search uses the constants of `WireFormat`, so this keeps the public ones in step with
    // it.
    static_assert(COOKIE_NAME == WireFormat::COOKIE_NAME && COOKIE_SPLIT[0] == ';');
    return string(WireFormat::FindSessionCookie(cookie));
}

} // namespace kelm
