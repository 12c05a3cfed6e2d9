#pragma once

#include <ctime>

#include "base/types.h"

/// The device's own date and time. Game rules use the server's; see `MngServerInfo`.
namespace kelm::WallClock {

/// While set, the clock stands at this Unix time, so that a scripted run is the same on any day.
inline optional<i64> HeldAt;

inline i64 UnixTime() {
    return HeldAt.value_or(std::time(nullptr));
}

} // namespace kelm::WallClock
