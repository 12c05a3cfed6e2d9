#pragma once

#include "base/event.h"

namespace kelm::Application {

/// The window's host listens, and ends the program after the frame.
inline Event<> QuitRequested;

inline void Quit() {
    QuitRequested();
}

} // namespace kelm::Application
