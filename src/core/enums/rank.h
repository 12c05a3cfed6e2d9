#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The letter grade of a deck or an expedition. `SIZEOF` is the count of the members before it.
KELM_ENUM(RANK, NONE, E, D, C, B, A, S, SIZEOF);
using RankUtils = SizeofEnumUtils<RANK>;
using RankComparer = EnumComparer<RANK>;

} // namespace kelm
