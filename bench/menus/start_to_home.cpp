#include <benchmark/benchmark.h>

#include "base/checkout.h"
#include "base/files.h"
#include "base/list.h"
#include "support/temp_folder.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

namespace kelm {
namespace {

/// Says when each of the two starts has reached the home screen.
string Script() {
    return fmt::format("include \"{0}/first_start.steps\"\n"
                       "include \"{0}/reach_home.steps\"\n"
                       "print time-scale\n"
                       "restart\n"
                       "wait-target screenTouchUI\n"
                       "tap screenTouchUI\n"
                       "tap startButtonUI\n"
                       "include \"{0}/reach_home.steps\"\n"
                       "print time-scale\n",
                       CheckoutPath("tests/journeys"));
}

/// A second start, from launching the server and the game to a home screen that takes taps. A process can
/// hold one game, so kelm-drive plays it; that skips through authored waits, and draws nothing.
void StartToHome(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto drive = std::filesystem::read_symlink("/proc/self/exe").replace_filename("kelm-drive");
    const test::TempFolder folder;
    const string script = folder.Path() + "/start.journey";
    WriteFileAtomically(script, Script());

    for (auto _ : state) {
        FILE* output = popen(fmt::format("'{}' '{}'", drive.string(), script).c_str(), "r");
        if (!output) return state.SkipWithError("cannot start kelm-drive");
        List<Clock::time_point> arrivals;
        for (char line[256]; std::fgets(line, sizeof line, output);) arrivals.push_back(Clock::now());
        if (pclose(output) != 0 || arrivals.size() != 2) return state.SkipWithError("the journey failed");
        state.SetIterationTime(std::chrono::duration<double>(arrivals[1] - arrivals[0]).count());
    }
}
BENCHMARK(StartToHome)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelm
