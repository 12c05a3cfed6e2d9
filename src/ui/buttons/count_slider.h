#pragma once

#include "ui/buttons/button_event.h"

namespace kelm {

/// The count at a slider's position from 0 to 1: the whole part of (max - 0.5) × position + 1, so that each
/// count has an equal stretch and the far end gives the maximum.
u32 CountAt(float position, u32 max);

} // namespace kelm
