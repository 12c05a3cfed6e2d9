#pragma once

#include "base/enum.h"

namespace kelm {

/// The kind of shared live that is sought.
KELM_ENUM(MULTI_STYLE_TYPE, NONE, BATTLE_FREE, BATTLE_EVENT, COOP_FREE, COOP_EVENT);
KELM_ENUM_COMMENTS(MULTI_STYLE_TYPE, "条件無し", "対戦(フリー)", "対戦(イベント)", "協力(フリー)",
                   "協力(イベント)");
using MultiStyleTypeUtils = EnumUtils<MULTI_STYLE_TYPE>;
using MultiStyleTypeComparer = EnumComparer<MULTI_STYLE_TYPE>;

} // namespace kelm
