#pragma once

#include "base/enum.h"

namespace kelm {

/// The kind of live, which picks a column of live_const.csv.
KELM_ENUM(LiveConstType, NONE, TUTORIAL, PRODUCE, FREE_BATTLE, COOP, BATTLE);

} // namespace kelm
