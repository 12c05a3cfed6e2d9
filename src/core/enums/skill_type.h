#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// A card's ordinary skills and its centre skill.
KELM_ENUM(SKILL_TYPE, NORMAL, CENTER, SIZEOF);
KELM_ENUM_COMMENTS(SKILL_TYPE, "通常", "センタースキル");

using SkillTypeUtils = SizeofEnumUtils<SKILL_TYPE>;
using SkillTypeComparer = EnumComparer<SKILL_TYPE>;

} // namespace kelm
