#pragma once

#include "master/table.h"

namespace kelm {

/// A picture that players send each other.
KELM_TABLE(Stamp, "stamp", (u32, StampId), (string, Text), (string, SpriteName),
           (float, PlayTime),  // seconds to rise, and again to fade
           (float, DispTime)); // seconds in between

} // namespace kelm
