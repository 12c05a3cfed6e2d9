#pragma once

#include "master/table.h"

namespace kelm {

/// A picture that players send each other.
KELM_TABLE(Stamp, "stamp", (u32, StampId, stampId), (string, Text, text), (string, SpriteName, spriteName),
           (float, PlayTime, playTime),  // seconds to rise, and again to fade
           (float, DispTime, dispTime)); // seconds in between

} // namespace kelm
