#include <benchmark/benchmark.h>

#include "doors/present_box_scene.h"
#include "main/game.h"
#include "platform/render/window.h"
#include "platform/scene/frame.h"
#include "platform/scene/random.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/scroll_view.h"
#include "support/frame_timing.h"
#include "support/temp_folder.h"
#include "ui/lists/simple_scroll.h"
#include "userdata/items/present_data.h"

#include <chrono>
#include <map>

namespace kelm {
namespace {

using test::TimeFrame;

/// A box of so many presents of coins, each of its own amount so that no two labels are alike.
PtrList<PresentData> Box(int count) {
    PtrList<PresentData> box;
    for (int i = 0; i < count; ++i)
        box.push_back(New<PresentData>(PresentDataP{.present_uniqid = 1'000'000u + i,
                                                    .reward_data = {REWARD_TYPE::CURRENCY, 1, 100u + i},
                                                    .message_body = "A present for the benchmark.",
                                                    .created = 1780282800u - i * 60u}));
    return box;
}

/// The box opened with those presents, once it takes taps.
Ref<IScroll> OpenBox(int count) {
    PresentBoxDoor::door.Load({Box(count), {}});
    for (int frame = 0; frame < 600; ++frame) {
        TimeFrame();
        if (Scenes::IsLoaded("PresentBoxScene") && Game::TakesInput())
            return Scenes::Find("PresentBoxScene")->GetComponentInChildren<IScroll>();
    }
    return {};
}

/// Plays the game offline to its home screen and opens the present box of 10 and of 1,000 presents, on a
/// start of its own.
optional<std::map<int, double>> Measure() {
    const test::OfflineHome home;
    std::map<int, double> seconds;
    for (const int count : {10, 1000}) {
        const Ref<IScroll> list = OpenBox(count);
        if (!list) return std::nullopt;
        test::TimeScrolling(list->UIScrollView(), 60, 51);
        seconds[count] = test::TimeScrolling(list->UIScrollView(), 20000, 51).frame;
    }
    return seconds;
}

/// One undrawn frame of the present box over so many presents, scrolling half a row a frame.
void PresentBoxScroll(benchmark::State& state) {
    static const optional<std::map<int, double>> measured = test::Tried(Measure);
    if (!measured) return state.SkipWithError("the present box does not open");
    for (auto _ : state) state.SetIterationTime(measured->at(static_cast<int>(state.range())));
}
BENCHMARK(PresentBoxScroll)
    ->Arg(10)
    ->Arg(1000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kelm
