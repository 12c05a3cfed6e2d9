/*
 * Splits each frame's wall time among its phases and files the total under the screen showing when
 * the frame ends. One hook per phase calls back as that phase ends, and the time since the
 * previous mark goes to it. BeginFrame must come before the phases run and EndFrame after them,
 * since both work on the same marks and phase sums. Everything stays in memory until Write appends
 * it to a file.
 */
#include "census.h"

#include "base/error.h"

#include "platform/render/graphics.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"

#include <algorithm>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace kelm::drive {
namespace {

// Indexed by the FramePhase value, so the order must follow that enum and the count must match
// PHASES.
constexpr const char* PHASE_NAMES[] = {"input",    "network", "start",     "update",
                                       "routines", "tweens",  "animators", "late update",
                                       "widgets",  "sound",   "draw",      "end of frame"};

/// Always loaded, or half of a live whose other half is the screen: they count for the screen under them.
bool IsScreen(const string& scene) {
    static constexpr const char* BEHIND[] = {
        "LoaderScene",           "LocalSystemScene", "LocalDialogScene",
        "LocalErrorDialogScene", "SoundSystemScene", "SystemScene",
        "ThreeDBackgroundScene", "MovieSystemScene", "MiddlewareMovieSystemScene",
        "LiveThreeDScene"};
    if (scene.ends_with("UIScene")) return false;
    return std::ranges::find(BEHIND, scene) == std::end(BEHIND);
}

string Looked() {
    const List<string> loaded = Scenes::LoadedNames();
    // Searches from the newest scene back, so a dialog loaded over a screen is passed by and the
    // screen below it is found.
    const auto last = std::find_if(loaded.rbegin(), loaded.rend(), IsScreen);
    return last == loaded.rend() ? "(none)" : *last;
}

double Milliseconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

} // namespace

Census::Census() {
    for (int phase = 0; phase < PHASES; ++phase) {
        m_hooks.push_back(std::make_unique<FrameHook>(FramePhase(phase), [this, phase] {
            // Drawing is queued: wait for it, so that the frame's time is the time it takes to show.
            if (FramePhase(phase) == FramePhase::Draw) Graphics::Finish();
            EndPhase(phase);
        }));
    }
}

// Defined here because the header only declares FrameHook, and destroying the hooks needs the
// whole type.
Census::~Census() = default;

void Census::BeginFrame() {
    m_begun = m_phaseEnd = Clock::now();
    m_phases.fill(0);
}

void Census::EndPhase(int phase) {
    const auto now = Clock::now();
    // With phases ending 3 ms and 5 ms after BeginFrame, the first gets 3 and the second 2.
    m_phases[size_t(phase)] += Milliseconds(now - m_phaseEnd);
    m_phaseEnd = now;
}

void Census::EndFrame(const string& doing) {
    const double ms = Milliseconds(Clock::now() - m_begun);
    Scene& scene = m_scenes[Looked()];
    scene.frames.push_back(float(ms));
    // The slowest time starts at -1, so a scene's first frame always fills this in.
    if (ms > scene.slowest.ms) scene.slowest = {ms, m_phases, doing};
}

void Census::Write(const string& path) const {
    string file;
    for (const auto& [name, scene] : m_scenes) {
        for (const float ms : scene.frames) file += fmt::format("{} {:.2f}\n", name, ms);
        List<std::pair<double, int>> phases;
        for (int phase = 0; phase < PHASES; ++phase)
            phases.emplace_back(scene.slowest.phases[size_t(phase)], phase);
        // Longest first: {4.0, 10} before {1.5, 3} reads "draw 4.0, update 1.5".
        std::ranges::sort(phases, std::greater<>());
        file += fmt::format("# {} {:.2f}: {} {:.1f}, {} {:.1f}; {}\n", name, scene.slowest.ms,
                            PHASE_NAMES[phases[0].second], phases[0].first, PHASE_NAMES[phases[1].second],
                            phases[1].first, scene.slowest.doing);
    }
    // One write, so that the players of a journey together can add to one file.
    const int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (out < 0) Throw(ErrorKind::Io, "cannot open {}", path);
    const bool whole = ::write(out, file.data(), file.size()) == ssize_t(file.size());
    ::close(out);
    if (!whole) Throw(ErrorKind::Io, "cannot write {}", path);
}

} // namespace kelm::drive
