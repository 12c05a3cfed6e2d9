#include "support/auto_live.h"

#include "base/checkout.h"
#include "master/master_manager.h"

#include <benchmark/benchmark.h>

namespace kelm {
namespace {

/// A 120 s live between two full decks with skills, set-up included. The aim is 10 ms.
void AutoLive(benchmark::State& state) {
    MasterManager::LoadFolder(CheckoutPath("assets/master"));
    const auto music = New<MusicMst>(*MusicTable::First());
    music->m_length = 120;
    const LiveSetup setup{
        .Music = music,
        .Setting = LiveSettingTable::First(),
        .Mine = {test::SampleUnit({104, 204, 604, 1004, 1404, 303, 403, 503, 703, 803})},
        .Rival = {test::SampleUnit({1804, 2104, 1404, 1004, 604, 903, 1103, 1203, 1303, 1503})},
    };
    u64 seed = 0;
    for (auto _ : state) benchmark::DoNotOptimize(test::PlayAutoLive(setup, ++seed));
}
BENCHMARK(AutoLive)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelm
