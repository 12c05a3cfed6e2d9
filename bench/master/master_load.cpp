#include "master/table.h"

#include <benchmark/benchmark.h>

namespace kelm {
namespace {

// The mix of the real tables: mostly ids and amounts, with a few of every other kind.
KELM_TABLE(Wide, "wide", (u32, Id), (string, Name), (PARAM_TYPE, Type), (float, Power), (i32, Offset),
           (List<u32>, Ids), (string, Sprite), (u32, A), (u32, B), (u32, C), (u32, D), (u32, E), (u32, F),
           (u32, G), (u32, H), (u32, I), (u32, J), (u32, K), (u32, L), (u32, M));

void MasterLoad(benchmark::State& state) {
    string csv;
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
