#include <benchmark/benchmark.h>

#include "master/items/gacha.h"
#include "server/gacha.h"
#include "server/player.h"
#include "server/pushes.h"
#include "support/temp_folder.h"

namespace kelm::server {
namespace {

/// The server's work for a ten-draw of a new player: the draw, the gains and the pushes, without the disk.
void GachaDraw(benchmark::State& state) {
    LoadTables();
    const test::TempFolder folder;
    AccountStore store(folder / "accounts.sqlite");
    Call created{store, 1798761600, {.userId = AccountStore::FIRST_USER_ID}};
    CreatePlayer(created, "ひかり");
    const GachaMst& tenDraw = *GachaTable::FindAtGachaId(12);
    for (auto _ : state) {
        Call call{store, created.now, created.account};
        const LoadDataP before = call.State();
        DeliverDraw(call, tenDraw, 1);
        PushChanges(call, before);
        benchmark::DoNotOptimize(call.items);
    }
}
BENCHMARK(GachaDraw)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kelm::server
