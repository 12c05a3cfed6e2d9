#include "protocol/protocol.h"

#include "core/codecs.h"
#include "core/kelm_utils.h"
#include "net/message_catalogue.h"
#include "net/www_network_game_engine.h"
#include "protocol/messages/system.h"

#include <map>

namespace kelm::Protocol {

Event<Action<>> RetryAsked;
Event<const RecvPingR&> Pinged;

namespace {

constexpr i32 PING = i32(FUNCTIONS::PING);

bool Holds(const List<i32>& ids, i32 id) {
    return std::ranges::find(ids, id) != ids.end();
}

class Client final : public WWWNetworkGameEngine::Owner {
public:
    string Url() const override { return Address; }
    string ReplyKey() const override { return WireFormat::SigningKey(Cookie); }

    bool Dispatch(string_view payload, i32 rpc) override {
        return Protocol::Dispatch(payload, FUNCTIONS(rpc));
    }

    void OnSetCookie(string_view header) override {
        string cookie = ProtocolUtility::GetSessionId(header);
        if (!cookie.empty()) SetSeesionId(std::move(cookie));
    }

    void OnConnectedSuccess(i32 rpc) override {
        TakeOffSendList(rpc);
        std::erase(SyncList, rpc);
    }

    void OnError(i32) override { WasRejected = true; }

    void OnRetired(i32 rpc, const string&) override {
        const bool isBlocked = std::ranges::any_of(SyncList, [&](i32 id) { return Holds(SendList, id); });
        // The error report is dropped like the ping: re-posted at every failure, a report that the server
        // keeps refusing would hold every request behind it forever, with no dialog to get out.
        const bool isExpendable = rpc == PING || rpc == i32(FUNCTIONS::DEV_CLIENT_ERROR);
        if (isBlocked) {
            RetryAsked([this] { Engine.RetrySend(); });
        } else if (!isExpendable && !WasRejected) {
            Engine.RetrySend();
        } else {
            WasRejected = false;
            TakeOffSendList(rpc);
            Engine.CancelSend();
        }
    }

    WWWNetworkGameEngine Engine{*this};
    Sources From;
    string Address;
    string Cookie{WireFormat::DEFAULT_SESSION_ID};
    string BareSessionId;
    List<i32> SendList; ///< Every unfinished request, the one in flight first.
    List<i32> SyncList; ///< The ids of the blocking ones, once each.
    bool WasRejected = false;
    bool IsLogEnabled = true;
    std::map<int, SequenceAction> SequenceTable;
    float PingTimer = 0;
    float PingInterval = INTERVAL_PING_SEC;

private:
    void TakeOffSendList(i32 rpc) {
        if (!SendList.empty() && SendList.front() == rpc) SendList.erase(SendList.begin());
    }
};

Client client;

void SendPing(float seconds) {
    if (IsOffline() || !client.From.IsLoggedIn()) return;
    client.PingTimer += seconds;
    if (client.PingTimer < client.PingInterval || client.From.IsPingHeld() || Holds(client.SendList, PING))
        return;
    client.PingTimer = 0;
    send_ping_async([](const RecvPingR& reply) { Pinged(reply); });
}

List<WireFormat::FormField> CreateFormData(i32 rpc, int sequence, string_view json) {
    const string param = Base64Encoder::Encode(json);
    return {{"act", "1"},
            {"rpc", std::to_string(rpc)},
            {"req", "0"},
            {"seq", std::to_string(sequence)},
            {"param", param},
            {"rver", client.From.ResourceVersion()},
            {"hash", KelmUtils::CreateHash(param, WireFormat::SigningKey(client.Cookie))}};
}

} // namespace

void SetSources(Sources sources) {
    client.From = std::move(sources);
}

void Init(string url) {
    client.SequenceTable.clear();
    Catalogue().ClearKeptJson();
    client.Engine.Cancel();
    client.SyncList.clear();
    client.SendList.clear();
    client.WasRejected = false;
    client.Cookie = WireFormat::DEFAULT_SESSION_ID;
    client.BareSessionId.clear();
    client.PingTimer = 0;
    SetUrl(std::move(url));
    Catalogue().ClearOnceEvents();
}

void Cancel() {
    // The numbers start again after a cancel, so an action kept here would run for some later request too.
    for (const auto& [seq, action] : std::exchange(client.SequenceTable, {})) action.OnRemoved();
    if (!client.SendList.empty()) client.Engine.Cancel();
    client.SyncList.clear();
    client.SendList.clear();
    Catalogue().ClearOnceEvents();
}

void Update(float unscaledSeconds) {
    client.Engine.Update();
    SendPing(unscaledSeconds);
}

void SetUrl(string url) {
    client.Address = std::move(url);
}
const string& Url() {
    return client.Address;
}
const string& SessionId() {
    return client.Cookie;
}
const string& WebSocketSessionId() {
    return client.BareSessionId;
}

bool IsSending() {
    return std::ranges::any_of(client.SendList, [](i32 id) { return id != PING; });
}

bool IsNotSending() {
    return !IsSending();
}
const List<i32>& SyncList() {
    return client.SyncList;
}
const List<i32>& SendList() {
    return client.SendList;
}
void AddSyncList(i32 rpc) {
    if (!Holds(client.SyncList, rpc)) client.SyncList.push_back(rpc);
}
void OnRequested(i32 rpc) {
    client.SendList.push_back(rpc);
}

void SetSeesionId(string sessionId) {
    client.Cookie = std::move(sessionId);
    client.BareSessionId = KelmUtils::ExtractSessionId(client.Cookie);
    client.Engine.SetSendQueueSessionID(client.Cookie);
}

void AddSequenceAction(int seq, Action<> onRemoved, Action<> onIncreased) {
    SequenceAction& action = client.SequenceTable[seq];
    if (onRemoved) action.mRemoved += std::move(onRemoved);
    if (onIncreased) action.mIncreased += std::move(onIncreased);
}

void RemoveSequenceAction(int seq) {
    const auto found = client.SequenceTable.find(seq);
    if (found == client.SequenceTable.end()) return;
    // Taken out first: the callbacks may send, and so keep new actions.
    const SequenceAction action = std::move(found->second);
    client.SequenceTable.erase(found);
    action.OnRemoved();
}

bool IsLogEnabled() {
    return client.IsLogEnabled;
}
void SetLogEnabled(bool isEnabled) {
    client.IsLogEnabled = isEnabled;
}
void OnRecvDebug(i32 rpc, string json) {
    Catalogue().KeepJson(rpc, std::move(json));
}
const string& GetJsonData(i32 rpc) {
    return Catalogue().KeptJson(rpc);
}
void OnSentDebug(i32, string_view) {}
void onExceptionRecv(i32, const std::exception&) {}

bool IsOffline() {
    return KelmUtils::IsOffline();
}
void SetPingInterval(float seconds) {
    client.PingInterval = seconds;
}
void SetTimeout(float seconds) {
    client.Engine.TimeoutSeconds = seconds;
}

const std::map<string, Func<int()>>& CountTable() {
    return Catalogue().CountTable();
}

bool OnPrereceived(i32, string_view) {
    return true;
}
void onErrorParseJson(i32, string_view) {}
void OnReceived(i32, string_view) {}

void OnSent(bool isSync, FUNCTIONS rpc, const void* sendParam) {
    const i32 id = i32(rpc);
    const string json = Catalogue().Find(id)->Encode(sendParam);
    if (isSync) AddSyncList(id);
    const int sequence = client.Engine.IncrementSequenceNum();
    client.Engine.Request({id, sequence, client.Cookie, CreateFormData(id, sequence, json)});
    OnRequested(id);
}

bool Dispatch(string_view payload, FUNCTIONS request) {
    if (payload.empty()) return false;
    // Nothing is raised before everything is decoded: a reply that fails is posted again, and the same answer
    // comes back, so pushes raised before the failing item would be applied twice.
    struct Decoded {
        i32 Id;
        string Json;
        DecodedMessage Message;
    };
    List<Decoded> items;
    for (const string_view text : WireFormat::SplitItems(payload)) {
        optional<WireFormat::Item> item = WireFormat::ParseItem(text);
        if (!item || !OnPrereceived(item->Id, item->Json)) continue;
        const MessageType* type = Catalogue().FindReceived(item->Id);
        if (!type) continue;
        if (item->Json.empty() || item->Json == "null") {
            Log::Warning("The reply to request {} holds item {} without a record", i32(request), item->Id);
            onErrorParseJson(item->Id, item->Json);
            return false;
        }
        DecodedMessage message(*type, item->Json);
        items.push_back({item->Id, std::move(item->Json), std::move(message)});
    }

    for (const Decoded& item : items) {
        item.Message.Raise(Catalogue().LogTag(), LogLevel::Warning);
        OnReceived(item.Id, item.Json);
    }
    RemoveSequenceAction(client.Engine.CurrentSequenceNum());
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
    static_assert(COOKIE_NAME == WireFormat::COOKIE_NAME && COOKIE_SPLIT[0] == ';');
    return string(WireFormat::FindSessionCookie(cookie));
}

} // namespace kelm
