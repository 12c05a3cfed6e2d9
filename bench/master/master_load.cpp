/*
 * Times the parsing of a wide table from CSV at three sizes and fits the results to linear growth.
 */
#include "master/table.h"

#include <benchmark/benchmark.h>

namespace kelm {
namespace {

// The mix of the real tables: mostly ids and amounts, with a few of every other kind.
KELM_TABLE(Wide, "wide", (u32, Id, id), (string, Name, name), (PARAM_TYPE, Type, type), (float, Power, power),
           (i32, Offset, offset), (List<u32>, Ids, ids), (string, Sprite, sprite), (u32, A, a), (u32, B, b),
           (u32, C, c), (u32, D, d), (u32, E, e), (u32, F, f), (u32, G, g), (u32, H, h), (u32, I, i),
           (u32, J, j), (u32, K, k), (u32, L, l), (u32, M, m));

void MasterLoad(benchmark::State& state) {
    string csv;
    // Fields follow the column order of the table above. Ids are unique, while the other varying
    // numbers repeat every 1,000 rows: row 1234 has list [234/7] and icon_234. The text is built
    // before the loop, so only loading is timed.
    for (int i = 0; i < state.range(0); ++i)
        csv +=
            fmt::format("{0},Row {0},DANCE,1.25,-12,[{1}/7],icon_{1},{1},1,0,10000,25,{1},0,0,100,3,1,0,5\n",
                        i, i % 1000);
    for (auto _ : state) {
        WideTable::LoadFromCsv(csv);
        benchmark::DoNotOptimize(WideTable::First());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(MasterLoad)
    ->Arg(25'000)
    ->Arg(50'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
} // namespace kelm
