// What the client reads from its servers.

#include "base/checkout.h"
#include "base/files.h"
#include "core/json.h"
#include "core/packer.h"
#include "core/settings/config_manager.h"
#include "fuzz/fuzz_target.h"
#include "net/message_catalogue.h"
#include "net/wire_format.h"
#include "net/www_network_game_engine.h"
#include "protocol/messages/system.h"
#include "realtime/web_socket_protocol.h"
#include "userdata/offline/offline_player.h"
#include "userdata/player_state.h"

namespace kelm::fuzz {
namespace {

// Writes the input's messages in the form the wire carries, so that the fuzzer changes ids and
// JSON without having to get the encoding right.
string PayloadOf(string_view input) {
    string payload;
    for (const auto& [id, json] : MessagesOf(input)) WireFormat::AppendItem(payload, id, json);
    return payload;
}

/// The items of a reply, down to the managers of a player who owns everything.
void FeedReply(string_view input) {
    // Static, so the file is read and parsed for the first input only.
    static const auto config =
        JsonManager::FromJson<OfflineConfig>(ReadTextFile(CheckoutPath("assets/Config/OfflineConfig.json")));
    NeedTables();
    PlayerState::RegisterNotify();
    PlayerState::Clear();
    // The login follows the clear for every input, so a reply meets a newly logged in player and
    // not what the last input left.
    LogInOfflinePlayer(config);
    string payload = PayloadOf(input);
    // The dispatch below is for a ping, so its answer is added behind whatever the input held. An
    // empty input thus still makes a payload of one item.
    WireFormat::AppendItem(payload, RecvPingR::Id, "{}");
    Protocol::dispatch(payload, WWWNetworkParameter(static_cast<i32>(FUNCTIONS::PING), 0, "", {}));
}

/// The items of a real-time frame. A record that was read can be written and read again.
void FeedFrame(string_view input) {
    for (const auto& [id, json] : MessagesOf(input)) {
        const MessageType* type = WebSocketProtocol::Catalogue().FindReceived(id);
        // An id that the client does not receive is passed over, and the lines after it are still
        // read.
        if (!type) continue;
        const auto rewrite = [type](string_view text) {
            const Ptr<char> record = type->NewRecord();
            JsonManager::FromJson(text, record.Get(), *type->Record);
            return type->Encode(record.Get());
        };
        // This first reading may refuse the input. The second is guarded, since it reads what
        // Encode wrote. The two written texts are compared, not the input, which may be spaced or
        // ordered differently.
        const string written = rewrite(json);
        string again;
        Guarded("reading what was written", [&] { again = rewrite(written); });
        Expect(again == written, "a record survives being written");
        WebSocketProtocol::Catalogue().Decode(*type, json).Raise();
    }
}

/// What is wrapped around replies, frames and requests. The first letter says which layer the rest is.
void FeedEnvelope(string_view input) {
    if (input.empty()) return;
    const string_view rest = input.substr(1);
    switch (input[0]) {
    case 'c': Packer::Unpack(ToBytes(rest)); break;
    // Encrypts the rest first, so that a change lands on the layer below the encryption. Under 'c'
    // the rest is taken as it stands.
    case 'z': Packer::Unpack(Packer::EncodeByRijndael(ToBytes(rest))); break;
    case 'f': WireFormat::DecodeForm(rest); break;
    case 'k': WireFormat::SigningKey(WireFormat::FindSessionCookie(rest)); break;
    default:
        // A text whose signature does not match is split all the same, or hardly any changed input
        // would get as far as ParseItem.
        for (const string_view item : WireFormat::SplitItems(WireFormat::Verify(rest, "key").value_or(rest)))
            WireFormat::ParseItem(item);
    }
}

// One seed for each branch of FeedEnvelope, led by its letter; "t" has no case and falls to the
// default. The "z" seed is decrypted here because the feeder encrypts it again.
List<string> EnvelopeSeeds() {
    const string text = WireFormat::Sign(PayloadOf("1 {}\n21 {}"), "key");
    const Bytes packed = Packer::PackText(text);
    return {"c" + string(AsText(packed)), "z" + string(AsText(Packer::DecodeByRijndael(packed))),
            "frpc=20&param=e30%3d", "kconnect.sid=s%3Aabc.0; Path=/", "t" + text};
}

const Target TARGETS[] = {
    {"reply", FeedReply, [] { return SampleMessages(Protocol::Catalogue(), false); }},
    {"frame", FeedFrame, [] { return SampleMessages(WebSocketProtocol::Catalogue(), false); }},
    {"envelope", FeedEnvelope, EnvelopeSeeds},
};

} // namespace
} // namespace kelm::fuzz
