// What the room server reads from a client of the real-time link.

#include "fuzz/fuzz_target.h"
#include "net/message_catalogue.h"
#include "server/room/room_frame.h"
#include "server/room_peer.h"

namespace kelm::fuzz {
namespace {

constexpr u32 NOW = 1798761600;
/// The first room that a server started at `NOW` opens.
constexpr u32 FIRST_ROOM = 100'000 + NOW % 800'000;

/// The requests of two producers on the link: a line "ID JSON" is sent by the first, "-ID JSON" by the
/// second, and "0 TEXT" is a frame of that text from the first. Every request is answered, or refused with a
/// notify.
void FeedRoomRequests(string_view input) {
    NeedTables();
    const test::TempFolder folder;
    server::GameServer game(folder.Path(), folder / "content");
    game.Clock = [] { return NOW; };
    server::TestClient first([&](const HttpRequest& request) { return game.Serve(request); }, "first");
    server::TestClient second([&](const HttpRequest& request) { return game.Serve(request); }, "second");
    first.SignUp("first");
    second.SignUp("second");
    server::RoomPeer firstLink(game.Rooms(), first), secondLink(game.Rooms(), second);
    firstLink.Connect();
    secondLink.Connect();

    for (const auto& [id, json] : MessagesOf(input)) {
        server::RoomPeer& link = id < 0 ? secondLink : firstLink;
        if (link.isClosed) continue;
        if (id == 0)
            game.Rooms().Received(link, ToBytes(json), true);
        else
            link.SendRaw(std::abs(id), json);
        const List<WireFormat::Item> items = link.Take();
        Expect(Any(items,
                   [&](const WireFormat::Item& item) {
                       return item.Id == std::abs(id) + 1 || item.Id == WebSocket::RecvErrorNotify::Id;
                   }),
               "every request is answered");
        game.Rooms().Tick();
    }
    Expect(Guarded("loading", [&] { first.State(), second.State(); }), "the accounts still load");
}

List<string> RoomSeeds() {
    List<string> seeds = SampleMessages(WebSocketProtocol::Catalogue(), true);
    const string room = std::to_string(FIRST_ROOM);
    seeds.push_back(fmt::format(R"(1000 {{"room_setting_data":{{"li":1,"rgt":1,"p":"12","c":"hi"}}}}
-1010 {{"room_id":{0},"password":"12"}}
-1050 {{"card_uniqid":"0"}}
-1060 {{"slot_num":1,"card_uniqid":"0"}}
-1040 {{"ready_flag":1}}
1500 {{"stamp_id":3}}
3000 {{}}
3003 {{}}
-3003 {{}}
1 {{}}
3020 {{"live_appeal_data":{{"lai":0,"vs":100,"ds":20,"ss":3,"st":1,"sp":4,"cf":0,"iat":1}}}}
3040 {{"position_type":5,"live_appeal_data":{{"lai":0,"vs":10}}}}
-3010 {{"target":2}}
3023 {{"voltage_rate_data":{{"vr":1,"dr":2,"sr":3}}}}
3080 {{"json_live_data":"{{\"total_score\":500000}}"}}
-1013 {{}}
3100 {{}}
3110 {{}}
)",
                                room));
    seeds.push_back(fmt::format(R"(2000 {{}}
-2000 {{}}
-2005 {{"room_id":{0}}}
2120 {{"slot_num":9,"card_uniqid":"0"}}
2200 {{"ready_flag":1}}
-2200 {{"ready_flag":1}}
2300 {{}}
-2300 {{}}
2320 {{"position_type":1,"live_appeal_data":{{"lai":0,"vs":5}}}}
-2310 {{"target":1}}
2330 {{"json_live_data":"{{\"total_score\":7}}"}}
-2330 {{"json_live_data":"{{}}"}}
2400 {{}}
-2400 {{}}
0 rpc=20&param=e30=&hash=0
)",
                                room));
    return seeds;
}

/// A frame as it comes off the socket, packed when the first letter is "p".
void FeedRoomFrame(string_view input) {
    if (input.empty()) return;
    const auto read = server::ReadClientFrame(ToBytes(input.substr(1)), input[0] != 'p');
    if (const auto* frame = std::get_if<server::ClientFrame>(&read))
        Expect(frame->json.size() <= input.size(), "a frame holds no more than it was sent");
}

List<string> RoomFrameSeeds() {
    const string param = Base64Encoder::Encode(R"({"room_id":5,"password":""})");
    const string text =
        fmt::format("rpc=1010&param={}&hash={}", param, KelmUtils::CreateHash(param, Packer::GetHashKey()));
    return {"t" + text, "p" + string(AsText(Packer::PackText(text))), "trpc=20&param=e30=&hash="};
}

const Target TARGETS[] = {
    {"room", FeedRoomRequests, RoomSeeds},
    {"roomframe", FeedRoomFrame, RoomFrameSeeds},
};

} // namespace
} // namespace kelm::fuzz
