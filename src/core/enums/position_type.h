#pragma once

#include "base/enum.h"

namespace kelm {

/// The five positions of a unit on stage. `SIZEOF` is the count of the members before it.
KELM_ENUM(POSITION_TYPE, NONE, CENTER, LEFT_FRONT, RIGHT_FRONT, LEFT_SIDE, RIGHT_SIDE, SIZEOF);

/// The position's place in an array of five; -1 for NONE.
constexpr int ToIndex(POSITION_TYPE position) {
    return static_cast<int>(position) - 1;
}

namespace PositionTypeExt {
using kelm::ToIndex;
constexpr POSITION_TYPE FromIndex(int index) {
    return static_cast<POSITION_TYPE>(index + 1);
}
} // namespace PositionTypeExt

} // namespace kelm
