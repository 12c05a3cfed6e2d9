/*
 * Times a single request that receives a thousand presents, served by a game server in the same
 * process without a network. Each pass first stocks the presents and composes the request with the
 * clock stopped, so that only the post is timed.
 */
#include "protocol/messages/debug.h"
#include "protocol/messages/present.h"
#include "server/test_client.h"

#include <benchmark/benchmark.h>

namespace kelm::server {
namespace {

/// The server's work, its save included, to receive 1,000 presents in one request.
void PresentReceiveAll(benchmark::State& state) {
    LoadTables();
    test::TempFolder folder;
    GameServer game{folder / "data", folder / "content"};
    // The loop stocks its presents through cheat commands.
    game.AllowsCheats = true;
    TestClient client([&](const HttpRequest& request) { return game.Serve(request); }, "bench");
    client.SignUp();
    size_t received = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Friend points, emptied first so that they never reach their limit.
        client.Do(RecvCheatCommand{"UPDATE_CURRENCY", {"2", "0"}});
        // Five commands of 200 make the 1000 presents that the final check expects.
        for (int i = 0; i < 5; ++i) client.Do(RecvCheatCommand{"ADD_PRESENT", {"3", "2", "1", "200"}});
        List<u64> ids;
        for (const PresentDataP& present :
             client.Do(RecvPresentGetList{}).Got<RecvPresentGetListInfoR>().present_list)
            ids.push_back(present.present_uniqid);
        const HttpRequest request =
            client.Compose(RecvPresentReceive::Id, JsonManager::ToJson(RecvPresentReceive{ids}));
        state.ResumeTiming();
        client.Post(request);
        state.PauseTiming();
        // The reply is read off the clock. The clock has to run again before the pass ends,
        // because the next one begins by pausing it.
        received = client.Got<RecvPresentReceiveInfoR>().receive_present_uniqid_list.size();
        state.ResumeTiming();
    }
    if (received != 1000) state.SkipWithError("the presents were not received");
}
BENCHMARK(PresentReceiveAll)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelm::server
