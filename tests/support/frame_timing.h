#pragma once

#include "main/game.h"
#include "platform/render/window.h"
#include "platform/scene/frame.h"
#include "platform/scene/random.h"
#include "platform/widgets/scroll_view.h"
#include "support/temp_folder.h"

#include <chrono>
#include <cmath>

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

/// The game played offline, off screen, up to a home screen that takes taps, for as long as this lives. A
/// process can start the game only once.
class OfflineHome {
public:
    OfflineHome() : m_window({.offScreen = true}), m_game(Options(m_data)) {
        for (int frame = 0; frame < 3000 && !Game::TakesInput(); ++frame) Frame::Step(FRAME_SECONDS, false);
    }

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
