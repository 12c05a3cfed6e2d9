#pragma once

#include "base/enum.h"

namespace kelm {

/// A card's ordinary skills and its centre skill.
KELM_ENUM(SKILL_TYPE, NORMAL, CENTER);
KELM_ENUM_COMMENTS(SKILL_TYPE, "通常", "センタースキル");

using SkillTypeUtils = EnumUtils<SKILL_TYPE>;
using SkillTypeComparer = EnumComparer<SKILL_TYPE>;

} // namespace kelm
