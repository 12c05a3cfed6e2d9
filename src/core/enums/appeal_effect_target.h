#pragma once

#include "base/enum.h"

namespace kelm {

/// The side or card that an appeal effect lands on.
KELM_ENUM(APPEAL_EFFECT_TARGET, NONE, OUR, RIVAL, SELF);
KELM_ENUM_COMMENTS(APPEAL_EFFECT_TARGET, "なし", "自分", "相手", "使用者");
using AppealEffectTargetUtils = EnumUtils<APPEAL_EFFECT_TARGET>;
using AppealEffectTargetComparer = EnumComparer<APPEAL_EFFECT_TARGET>;

} // namespace kelm
