#pragma once

#include "base/types.h"

#include <string>

namespace kelm {

/// A producer's game id, which players see and type to find one another: the user id past a fixed offset,
/// so that it always has the same number of digits.
inline constexpr u64 GAME_ID_OFFSET = 10'000'000;
/// The digits of every game id, and so the most that the field for one takes.
inline constexpr int GAME_ID_LENGTH = 8;

inline string GameIdOf(u64 userId) {
    return std::to_string(GAME_ID_OFFSET + userId);
}

} // namespace kelm
