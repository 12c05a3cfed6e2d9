#pragma once

#include "base/types.h"

namespace kelm::title {

/// Idols with a call of their own for the start tap, numbered from 1.
inline constexpr u32 TITLE_CALL_IDOLS = 21;

/// Who greets the start tap: 0 for the game's own call, else the number of the idol whose call plays
/// (1 to `TITLE_CALL_IDOLS`). Draws from the shared random source.
u32 DrawTitleCall();

} // namespace kelm::title
