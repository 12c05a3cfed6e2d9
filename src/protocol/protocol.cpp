#include "protocol/protocol.h"

#include "core/codecs.h"
#include "core/kelm_utils.h"
#include "net/message_catalogue.h"
#include "net/www_network_game_engine.h"
#include "protocol/messages/system.h"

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
        const string_view cookie = WireFormat::FindSessionCookie(header);
        if (cookie.empty()) return;
        Cookie = cookie;
        BareSessionId = KelmUtils::ExtractSessionId(Cookie);
        Engine.SetSendQueueSessionID(Cookie);
    }

    void OnConnectedSuccess(i32 rpc) override {
        TakeOffSendList(rpc);
        std::erase(SyncList, rpc);
    }

    void OnError(i32) override { WasRejected = true; }

    void OnRetired(i32 rpc, const string&) override {
        const bool isBlocked = std::ranges::any_of(SyncList, [&](i32 id) { return Holds(SendList, id); });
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
    client.Engine.Cancel();
    Cancel();
    client.WasRejected = false;
    client.Cookie = WireFormat::DEFAULT_SESSION_ID;
    client.BareSessionId.clear();
    client.PingTimer = 0;
    SetUrl(std::move(url));
}

void Cancel() {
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

bool IsOffline() {
    return KelmUtils::IsOffline();
}
void SetPingInterval(float seconds) {
    client.PingInterval = seconds;
}
void SetTimeout(float seconds) {
    client.Engine.TimeoutSeconds = seconds;
}

bool Dispatch(string_view payload, FUNCTIONS request) {
    // Nothing is raised before everything is decoded: a failed reply is asked for again, and its pushes must
    // not be applied twice.
    List<DecodedMessage> messages;
    bool isAnswered = false;
    for (const string_view text : WireFormat::SplitItems(payload)) {
        const optional<WireFormat::Item> item = WireFormat::ParseItem(text);
        const MessageType* type = item ? Catalogue().FindReceived(item->Id) : nullptr;
        if (!type) continue;
        if (item->Json.empty() || item->Json == "null") return false;
        messages.emplace_back(*type, item->Json);
        isAnswered |= item->Id == i32(request) + 1 || item->Id == i32(FUNCTIONS::ERROR_NOTIFY);
    }
    if (!isAnswered) return false;

    for (const DecodedMessage& message : messages) message.Raise("【通信】", LogLevel::Warning);
    return true;
}

} // namespace kelm::Protocol

namespace kelm {

bool ApiChannel::AnswersLocally() {
    return Protocol::IsOffline();
}

void ApiChannel::Send(i32 rpc, const void* request, bool isSync) {
    using namespace Protocol;
    const string json = Catalogue().Find(rpc)->Encode(request);
    const int sequence = client.Engine.IncrementSequenceNum();
    client.Engine.Request({rpc, client.Cookie, CreateFormData(rpc, sequence, json)});
    client.SendList.push_back(rpc);
    if (isSync && !Holds(client.SyncList, rpc)) client.SyncList.push_back(rpc);
}

} // namespace kelm
