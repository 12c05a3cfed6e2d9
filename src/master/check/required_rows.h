#pragma once

#include "base/list.h"

namespace kelm {

/// The texts, rows and values that the game counts on and the loaded tables lack.
List<string> FindMissingRows();

} // namespace kelm
