#pragma once

#include "base/enum.h"

namespace kelm {

/// Whether an appeal is played from the hand or with a full SP gauge.
KELM_ENUM(APPEAL_TYPE, NORMAL, SPECIAL);
KELM_ENUM_COMMENTS(APPEAL_TYPE, "通常", "スペシャルアピール");
using AppealTypeUtils = EnumUtils<APPEAL_TYPE>;
using AppealTypeComparer = EnumComparer<APPEAL_TYPE>;

} // namespace kelm
