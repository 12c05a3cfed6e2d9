#pragma once

#include "base/types.h"

namespace kelm::Layers {

constexpr int COUNT = 32;

/// The number of a named layer, such as 5 for "UI"; -1 for any other text.
int FromName(string_view name);

} // namespace kelm::Layers
