/*
 * Times SortAtData on 1,000 generated cards, once per sort key. The master data and the list are
 * prepared before the timed loop, so only the sorting is measured.
 */
#include <benchmark/benchmark.h>

#include "base/checkout.h"
#include "core/random_utils.h"
#include "master/master_manager.h"
#include "userdata/cards/card_list.h"
#include "userdata/offline/mng_offline_config.h"

namespace kelm {
namespace {

/// A box of 1,000 cards, all with talent, by each sort key.
void CardSort(benchmark::State& state) {
    MasterManager::LoadFolder(CheckoutPath("assets/master"));
    Random::Seed(1);
    PtrList<CardData> cards;
    for (int i = 0; i < 1000; ++i) {
        CardDataP card = CreateDummyCardDataP(i);
        card.talent_level = RandomUtils::Range(2, 6);
        card.created = RandomUtils::Range(1'000'000);
        cards.push_back(New<CardData>(card));
    }
    CardSortData data;
    data.SetSortType(static_cast<CardSortType>(state.range(0)));
    state.SetLabel(string(EnumName(data.SortType())));
    for (auto _ : state) benchmark::DoNotOptimize(SortAtData(cards, data));
}
// DenseRange includes both ends, so STYLE is measured too. The argument is cast straight to
// CardSortType, so the enumerators must run from 0 to STYLE without gaps.
BENCHMARK(CardSort)->DenseRange(0, static_cast<int>(CardSortType::STYLE))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelm
