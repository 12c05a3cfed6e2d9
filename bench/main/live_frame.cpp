#include <benchmark/benchmark.h>

#include "live_rules/live_clock.h"
#include "main/game.h"
#include "platform/net/network.h"
#include "platform/render/graphics.h"
#include "platform/render/window.h"
#include "platform/scene/frame.h"
#include "platform/scene/random.h"
#include "support/allocations.h"
#include "support/temp_folder.h"

#include <malloc.h>

#include <fstream>
#include <thread>

namespace kelm {
namespace {

constexpr float FRAME_SECONDS = 1 / 60.0f;
/// Each benchmark plays every second stretch of this many frames.
constexpr int STRETCH = 120;
/// Nearly the whole song, and so nearly all its shots and lights.
constexpr int SONG_FRAMES = 34 * STRETCH;

struct Figures {
    double updateSeconds = 0; ///< Per frame.
    double drawnSeconds = 0;
    double allocations = 0; ///< Per frame that is not drawn.
    int mostDrawCalls = 0;
    long peakMegabytes = 0; ///< The most the process held while the live played.
};

/// Starts the process's peak resident size again from what it holds now, so that a live's peak is its own and
/// not what a benchmark before it held: the heap that those freed goes back to the system first.
void ResetPeakMemory() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// The peak resident size since the last reset, in megabytes.
long PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6)) / 1024;
    return 0;
}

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

/// Plays a live of the main deck started as `scene` in the whole game, at 1280 x 720 and the default quality.
optional<Figures> PlayLive(const string& scene) {
    ResetPeakMemory();
    const test::TempFolder data;
    Random::Seed(1); // the deck, and so the idols and cards on the screen, are dealt at random
    const Window window({.offScreen = true});
    const Game game(
        {.data = data.Path(), .config = "", .content = "", .server = "", .scene = scene, .offline = true});
    if (!PlayToTheSong()) return std::nullopt;
    TimeFrame(true); // compiles the shaders

    Figures figures;
    constexpr double SHARE = 2.0 / SONG_FRAMES;
    for (int frame = 0; frame < SONG_FRAMES; ++frame) {
        if (frame / STRETCH % 2 == 0) {
            const size_t before = test::AllocationCount();
            figures.updateSeconds += SHARE * TimeFrame(false);
            figures.allocations += SHARE * (test::AllocationCount() - before);
        } else {
            constexpr int STRIDE = 6; // drawing them all would only take longer
            const bool draw = frame % STRIDE == 0;
            const double seconds = TimeFrame(draw);
            if (draw) figures.drawnSeconds += SHARE * STRIDE * seconds;
            figures.mostDrawCalls = std::max(figures.mostDrawCalls, Graphics::DrawCalls());
        }
    }
    figures.peakMegabytes = PeakMegabytes();
    return figures;
}

/// Each kind starts the whole game again, which takes seconds, so one live serves both benchmarks of a kind.
Figures Report(benchmark::State& state, const optional<Figures>& figures, double Figures::*seconds) {
    if (!figures) state.SkipWithError("the live does not start");
    for (auto _ : state) state.SetIterationTime(*figures.*seconds);
    return figures.value_or(Figures());
}

const optional<Figures>& FreeLive() {
    static const optional<Figures> figures = PlayLive("FreeLiveScene");
    return figures;
}

/// Ten idols: the offline player's main and under units.
const optional<Figures>& TenIdolLive() {
    static const optional<Figures> figures = PlayLive("TenIdolLiveScene");
    return figures;
}

/// The battle live started on its own: the main deck against a copy of itself that the computer plays.
const optional<Figures>& BattleLive() {
    static const optional<Figures> figures = PlayLive("BattleLiveScene");
    return figures;
}

/// The offline player alone with the computer on the four other seats: six players' rules each frame.
const optional<Figures>& CoopLive() {
    static const optional<Figures> figures = PlayLive("CoopLiveScene");
    return figures;
}

/// The mean frame of a live, without drawing.
void LiveUpdate(benchmark::State& state) {
    state.counters["allocations"] = Report(state, FreeLive(), &Figures::updateSeconds).allocations;
}
BENCHMARK(LiveUpdate)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// The same frame, drawn and finished.
void LiveFrame(benchmark::State& state) {
    const Figures figures = Report(state, FreeLive(), &Figures::drawnSeconds);
    state.counters["most_draw_calls"] = figures.mostDrawCalls;
    state.counters["peak_megabytes"] = double(figures.peakMegabytes);
}
BENCHMARK(LiveFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The mean frame of a ten-idol live, without drawing.
void TenIdolLiveUpdate(benchmark::State& state) {
    state.counters["allocations"] = Report(state, TenIdolLive(), &Figures::updateSeconds).allocations;
}
BENCHMARK(TenIdolLiveUpdate)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// The same frame, drawn and finished.
void TenIdolLiveFrame(benchmark::State& state) {
    const Figures figures = Report(state, TenIdolLive(), &Figures::drawnSeconds);
    state.counters["most_draw_calls"] = figures.mostDrawCalls;
    state.counters["peak_megabytes"] = double(figures.peakMegabytes);
}
BENCHMARK(TenIdolLiveFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The mean frame of a battle live without drawing: two sides' rules, the computer's play and the versus HUD.
void BattleLiveUpdate(benchmark::State& state) {
    state.counters["allocations"] = Report(state, BattleLive(), &Figures::updateSeconds).allocations;
}
BENCHMARK(BattleLiveUpdate)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// The mean frame of a co-op live without drawing: five seats and the rival, the computer's play, the moves
/// applied as a room would relay them, and the co-op HUD. The aim is 0.6 ms.
void CoopLiveUpdate(benchmark::State& state) {
    state.counters["allocations"] = Report(state, CoopLive(), &Figures::updateSeconds).allocations;
}
BENCHMARK(CoopLiveUpdate)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kelm
