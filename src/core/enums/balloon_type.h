#pragma once

#include "base/enum.h"

namespace kelm {

/// The shape of a speech balloon on the campus.
KELM_ENUM(BALLOON_TYPE, NORMAL, SHOUT, RECALL);
KELM_ENUM_COMMENTS(BALLOON_TYPE, "通常", "叫び", "想起");
using BalloonTypeUtils = EnumUtils<BALLOON_TYPE>;
using BalloonTypeComparer = EnumComparer<BALLOON_TYPE>;

} // namespace kelm
