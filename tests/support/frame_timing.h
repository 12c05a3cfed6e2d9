#pragma once

#include "main/game.h"
#include "platform/render/window.h"
#include "platform/scene/frame.h"
#include "platform/scene/random.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/scroll_view.h"
#include "support/temp_folder.h"

#include <chrono>
#include <cmath>
#include <fmt/core.h>
#include <stdexcept>

// The work of undrawn frames, for the benchmarks of screens.
namespace kelm::test {

inline constexpr float FRAME_SECONDS = 1 / 60.0f;

/// The work of one undrawn frame, in seconds.
inline double TimeFrame() {
    const auto start = std::chrono::steady_clock::now();
    Frame::Step(FRAME_SECONDS, false);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The mean work of undrawn frames of a list running to and fro by `step` design units a frame: of the frames
/// alone, and with the moves between them, in which a recycling list binds the rows that come into view, as
/// it does within the frame of a drag.
struct ScrollTimes {
    double frame = 0;
    double moveAndFrame = 0;
};

inline ScrollTimes TimeScrolling(const Ref<ScrollView>& view, int frames, float step) {
    ScrollTimes times;
    for (int frame = 0; frame < frames; ++frame) {
        const float amount = view->DragAmount().y;
        if (amount <= 0 || amount >= 1) step = std::copysign(step, 0.5f - amount);
        const auto start = std::chrono::steady_clock::now();
        view->MoveRelative({0, step});
        const double move = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double work = TimeFrame();
        times.frame += work / frames;
        times.moveAndFrame += (move + work) / frames;
    }
    return times;
}

/// What `measure` answers, or nothing when it throws, the error printed: the benchmark then skips with an
/// error of its own, and those after it still run.
template <class Measure>
auto Tried(Measure measure) -> decltype(measure()) {
    try {
        return measure();
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return {};
    }
}

/// The game played offline, off screen, up to a home screen that takes taps, for as long as this lives. A
/// process can start the game only once.
class OfflineHome {
public:
    /// Throws when the home screen has not come to take taps within a minute of game time. The loader before
    /// it takes taps too, so a game that takes them is not yet at home.
    OfflineHome() : m_window({.offScreen = true}), m_game(Options(m_data)) {
        for (int frame = 0; frame < 3600 && !AtHome(); ++frame) Frame::Step(FRAME_SECONDS, false);
        if (!AtHome()) throw std::runtime_error("the game played offline does not reach its home screen");
    }

    static bool AtHome() { return Scenes::IsLoaded("HomeScene") && Game::TakesInput(); }

private:
    static GameOptions Options(const TempFolder& data) {
        Random::Seed(1);
        return {.data = data.Path(),
                .config = "",
                .content = "",
                .server = "",
                .scene = "HomeScene",
                .offline = true};
    }

    const TempFolder m_data;
    const Window m_window;
    const Game m_game;
};

} // namespace kelm::test
