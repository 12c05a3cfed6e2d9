#include <benchmark/benchmark.h>

#include "doors/card_list_scene.h"
#include "main/game.h"
#include "platform/render/window.h"
#include "platform/scene/frame.h"
#include "platform/scene/random.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/scroll_view.h"
#include "protocol/messages/card.h"
#include "support/frame_timing.h"
#include "support/temp_folder.h"
#include "ui/lists/simple_scroll.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/offline/mng_offline_config.h"

#include <chrono>
#include <map>

namespace kelm {
namespace {

using Clock = std::chrono::steady_clock;
using test::TimeFrame;
constexpr int BOX = 1000;
/// Six rows of eight: the fewest cards here whose grid scrolls far enough to bind rows anew, which ten cards,
/// filling less than the view, never do. The grid's cost should not grow from this to the whole box.
constexpr int SMALLEST_SCROLLING = 48;

/// The work of the frames until the card list takes taps; nothing if it never does.
optional<double> OpenCardList(CardListSceneData data) {
    double seconds = 0;
    const auto start = Clock::now();
    CardListDoor::Load(std::move(data));
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
    for (int frame = 0; frame < 600; ++frame) {
        seconds += TimeFrame();
        if (Scenes::IsLoaded("CardListScene") && Game::TakesInput()) return seconds;
    }
    return std::nullopt;
}

struct Figures {
    double openSeconds = 0;
    /// One frame of scrolling, by the number of cards.
    std::map<int, test::ScrollTimes> scrollSeconds;
    int rows = 0;
};

/// Plays the game offline to its home screen, fills its box to 1,000 cards, and opens the card list: of the
/// whole box, then of some of its cards, scrolling them. The start is shared by the card list's benchmarks.
optional<Figures> Measure() {
    const test::OfflineHome home;
    RecvCardInsertR push;
    for (int i = MngCardData::Count(); i < BOX; ++i) {
        push.card_list.push_back(CreateDummyCardDataP(i));
        push.card_list.back().card_uniqid = 9'000'000 + i;
    }
    Protocol::recv_card_insert_r(push);
    if (MngCardData::Count() != BOX) return std::nullopt;

    Figures figures;
    constexpr int OPENINGS = 5;
    for (int i = 0; i < OPENINGS; ++i) {
        const optional<double> seconds = OpenCardList({});
        if (!seconds) return std::nullopt;
        figures.openSeconds += *seconds / OPENINGS;
    }
    for (const int count : {10, SMALLEST_SCROLLING, 100, BOX}) {
        const PtrList<CardData> cards(MngCardData::List().begin(), MngCardData::List().begin() + count);
        CardListSceneData data;
        data.m_cardList = cards;
        if (!OpenCardList(std::move(data))) return std::nullopt;
        const Ref<IScroll> grid = Scenes::Find("CardListScene")->GetComponentInChildren<IScroll>();
        test::TimeScrolling(grid->UIScrollView(), 60, 57);
        figures.scrollSeconds[count] = test::TimeScrolling(grid->UIScrollView(), 20000, 57);
        figures.rows = grid->ItemCount();
    }
    return figures;
}

const optional<Figures>& Measured() {
    static const optional<Figures> figures = test::Tried(Measure);
    return figures;
}

/// From the call that opens the card list of a full box to a list that takes taps, in frame work.
void CardListOpen(benchmark::State& state) {
    if (!Measured()) return state.SkipWithError("the card list does not open");
    for (auto _ : state) state.SetIterationTime(Measured()->openSeconds);
}
BENCHMARK(CardListOpen)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

/// `seconds` of the grid over `state.range()` cards.
void ReportScrolling(benchmark::State& state, double test::ScrollTimes::*seconds) {
    if (!Measured()) return state.SkipWithError("the card list does not open");
    for (auto _ : state)
        state.SetIterationTime(Measured()->scrollSeconds.at(static_cast<int>(state.range())).*seconds);
    state.counters["rows"] = Measured()->rows;
}

/// One undrawn frame of the grid over so many cards, scrolling half a row a frame.
void CardListScroll(benchmark::State& state) {
    ReportScrolling(state, &test::ScrollTimes::frame);
}
/// The same with the move before it, in which the grid binds the rows that come into view.
void CardListDrag(benchmark::State& state) {
    ReportScrolling(state, &test::ScrollTimes::moveAndFrame);
}
void ScrollingBoxes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(10)->Arg(SMALLEST_SCROLLING)->Arg(100)->Arg(BOX);
    benchmark->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
}
BENCHMARK(CardListScroll)->Apply(ScrollingBoxes);
BENCHMARK(CardListDrag)->Apply(ScrollingBoxes);

} // namespace
} // namespace kelm
