#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The shape of a speech balloon on the campus.
KELM_ENUM(BALLOON_TYPE, NORMAL, SHOUT, RECALL, SIZEOF);
KELM_ENUM_COMMENTS(BALLOON_TYPE, "通常", "叫び", "想起");
using BalloonTypeUtils = SizeofEnumUtils<BALLOON_TYPE>;
using BalloonTypeComparer = EnumComparer<BALLOON_TYPE>;

} // namespace kelm
