#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The side or card that an appeal effect lands on.
KELM_ENUM(APPEAL_EFFECT_TARGET, NONE, OUR, RIVAL, SELF, SIZEOF);
KELM_ENUM_COMMENTS(APPEAL_EFFECT_TARGET, "なし", "自分", "相手", "使用者");
using AppealEffectTargetUtils = SizeofEnumUtils<APPEAL_EFFECT_TARGET>;
using AppealEffectTargetComparer = EnumComparer<APPEAL_EFFECT_TARGET>;

} // namespace kelm
