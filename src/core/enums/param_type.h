#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The three parameters of an idol. `SIZEOF` is the count of the members before it.
KELM_ENUM(PARAM_TYPE, NONE, VOCAL, DANCE, STYLE, SIZEOF);

using ParamTypeUtils = SizeofEnumUtils<PARAM_TYPE>;
using ParamTypeComparer = EnumComparer<PARAM_TYPE>;

} // namespace kelm
