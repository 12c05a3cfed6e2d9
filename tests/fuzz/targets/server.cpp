// What the server reads from a client.

#include "base/log.h"
#include "fuzz/fuzz_target.h"
#include "net/message_catalogue.h"
#include "server/test_client.h"

namespace kelm::fuzz {
namespace {

constexpr u32 NOW = 1798761600;

/// The requests of a new player. A line whose id is 0 asks for the file that it names.
void FeedRequests(string_view input) {
    NeedTables();
    const test::TempFolder folder;
    server::GameServer game(folder.Path(), folder / "content");
    u32 now = NOW;
    // Each reading moves the clock on by 600, the first giving NOW + 600, so later requests of one
    // input come at later times.
    game.Clock = [&] { return now += 600; };
    server::TestClient client([&](const HttpRequest& request) { return game.Serve(request); }, "device");
    const bool isAnswered = Guarded("serving", [&] {
        client.SignUp();
        for (const auto& [id, json] : MessagesOf(input)) {
            // What follows the 0 is the address. Its reply is not looked at: serving it only has
            // to end without an exception.
            if (id == 0)
                game.Serve({.Url = string(json)});
            else
                client.Post(client.Compose(id, json));
        }
        // Logs in after all the requests, so that a save which one of them spoiled without an
        // error is noticed here.
        client.Do(RecvLogin{client.Auth}).State();
    });
    Expect(isAnswered, "every request gets a reply, and the account still loads");
}

List<string> RequestSeeds() {
    List<string> seeds = SampleMessages(Protocol::Catalogue(), true);
    seeds.push_back("0/web/news%2ehtml?a=b\n");
    const string lessons = R"(3010 {"quest_id":100101000,"support_user_id":0,"support_card_uniqid":0}
3012 {"lesson_policy_type":1,"hot_flag":1}
3020 {}
3020 {}
3020 {}
3020 {}
)";
    const string live = R"(3102 {"live_id":111,"music_id":2,"buff_item_uniqid_list":[]}
)";
    // The requests build on each other, so their order matters: lessons, a live that is lost, a
    // continue, the same live won, and the result. The shared parts end in a line break, without
    // which the next id would join their last line.
    seeds.push_back(lessons + live + R"(3104 {"score":1,"is_clear":0,"json_live_data":"{}"}
3220 {}
3222 {"continue_buff_id":1}
3104 {"score":300000,"is_clear":1,"json_live_data":"{\"vocal_score\":5,\"gauge_break\":1}"}
3200 {"is_clear":1})");
    seeds.push_back(lessons + R"(3106 {"live_id":111,"music_id":2}
3200 {"is_clear":1})");
    return seeds;
}

const Target TARGET("request", FeedRequests, RequestSeeds);

} // namespace
} // namespace kelm::fuzz
