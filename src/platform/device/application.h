#pragma once

#include "base/event.h"

namespace kelm::Application {

/// The package identifier that the game is installed under.
inline constexpr string_view IDENTIFIER = "kelm";
/// The version of this platform layer, which error reports name beside the game's own.
inline constexpr string_view PLATFORM_VERSION = "0.1.0";

/// The window's host listens, and ends the program after the frame.
inline Event<> QuitRequested;

inline void Quit() {
    QuitRequested();
}

} // namespace kelm::Application
