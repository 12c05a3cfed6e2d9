#include <benchmark/benchmark.h>

#include "app/frame/scene_loader.h"
#include "live/rules/live_clock.h"
#include "main/game.h"
#include "platform/net/network.h"
#include "platform/render/graphics.h"
#include "platform/render/window.h"
#include "platform/scene/frame.h"
#include "platform/scene/random.h"
#include "support/allocations.h"
#include "support/temp_folder.h"

#include <sys/resource.h>
#include <thread>

namespace kelm {
namespace {

constexpr float FRAME_SECONDS = 1 / 60.0f;
/// Each benchmark plays every second stretch of this many frames.
constexpr int STRETCH = 120;
/// Nearly the whole song, and so nearly all its shots and lights.
constexpr int SONG_FRAMES = 34 * STRETCH;
/// Of the battle, which is measured undrawn only: both sides' hands, appeals and voltage, from the song's
/// start.
constexpr int BATTLE_FRAMES = 10 * STRETCH;

struct Figures {
    double updateSeconds = 0; ///< Per frame.
    double drawnSeconds = 0;
    double allocations = 0; ///< Per frame that is not drawn.
    int mostDrawCalls = 0;
};

/// False if the song's first note never comes.
bool PlayToTheSong() {
    for (int frame = 0; frame < 20000; ++frame) {
        if (LiveTimeManager::MusicTime() > 0.1f) return true;
        if (Network::IsBusy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frame::Step(FRAME_SECONDS, false);
    }
    return false;
}

double TimeFrame(bool draw) {
    const auto start = std::chrono::steady_clock::now();
    Frame::Step(FRAME_SECONDS, draw);
    if (draw) Graphics::Finish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Figures of the live that is playing: every second stretch undrawn, and the others drawn now and then.
Figures Measure(int frames, bool withDrawn) {
    Figures figures;
    const double share = (withDrawn ? 2.0 : 1.0) / frames;
    for (int frame = 0; frame < frames; ++frame) {
        if (!withDrawn || frame / STRETCH % 2 == 0) {
            const size_t before = test::AllocationCount();
            figures.updateSeconds += share * TimeFrame(false);
            figures.allocations += share * (test::AllocationCount() - before);
        } else {
            constexpr int STRIDE = 6; // drawing them all would only take longer
            const bool draw = frame % STRIDE == 0;
            const double seconds = TimeFrame(draw);
            if (draw) figures.drawnSeconds += share * STRIDE * seconds;
            figures.mostDrawCalls = std::max(figures.mostDrawCalls, Graphics::DrawCalls());
        }
    }
    return figures;
}

struct Lives {
    Figures freeLive, battle;
};

/// Plays a free live of five idols in the whole game, at 1280 x 720 and the default quality; then a free
/// battle, the main deck against a copy of itself that the computer plays.
optional<Lives> PlayLives() {
    const test::TempFolder data;
    Random::Seed(1); // the deck, and so the idols and cards on the screen, are dealt at random
    const Window window({.offScreen = true});
    const Game game({.data = data.Path(),
                     .config = "",
                     .content = "",
                     .server = "",
                     .scene = "FreeLiveScene",
                     .offline = true});
    if (!PlayToTheSong()) return std::nullopt;
    TimeFrame(true); // compiles the shaders
    Lives lives{.freeLive = Measure(SONG_FRAMES, true)};

    SceneTypeExt::Load(SceneType::FreeLiveBattleScene);
    for (int frame = 0; LiveTimeManager::MusicTime() >= 0; ++frame) { // until the battle's opening
        if (frame == 20000) return std::nullopt;
        if (Network::IsBusy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frame::Step(FRAME_SECONDS, false);
    }
    if (!PlayToTheSong()) return std::nullopt;
    lives.battle = Measure(BATTLE_FRAMES, false);
    return lives;
}

/// A process can start the game only once, so one live serves both benchmarks.
Figures Report(benchmark::State& state, Figures Lives::*live, double Figures::*seconds) {
    static const optional<Lives> lives = PlayLives();
    if (!lives) state.SkipWithError("the lives do not start");
    const Figures figures = lives ? *lives.*live : Figures();
    for (auto _ : state) state.SetIterationTime(figures.*seconds);
    return figures;
}

/// The mean frame of a live, without drawing.
void LiveUpdate(benchmark::State& state) {
    state.counters["allocations"] = Report(state, &Lives::freeLive, &Figures::updateSeconds).allocations;
}
BENCHMARK(LiveUpdate)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// The same frame, drawn and finished.
void LiveFrame(benchmark::State& state) {
    state.counters["most_draw_calls"] = Report(state, &Lives::freeLive, &Figures::drawnSeconds).mostDrawCalls;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_megabytes"] = usage.ru_maxrss / 1024;
}
BENCHMARK(LiveFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The mean frame of a battle live without drawing: two sides' rules, the computer's play and the versus HUD.
void BattleLiveUpdate(benchmark::State& state) {
    state.counters["allocations"] = Report(state, &Lives::battle, &Figures::updateSeconds).allocations;
}
BENCHMARK(BattleLiveUpdate)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kelm
