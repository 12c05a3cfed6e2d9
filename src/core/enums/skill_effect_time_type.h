#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// How long an activated skill effect lasts.
KELM_ENUM(SKILL_EFFECT_TIME_TYPE, INSTANT, SECOND, TRIGGER_TRUE, OCCUR_ALWAYS, SIZEOF);
KELM_ENUM_COMMENTS(SKILL_EFFECT_TIME_TYPE, "瞬間", "○○秒数", "条件時継続", "発動後常時");

using SkillEffectTimeTypeUtils = SizeofEnumUtils<SKILL_EFFECT_TIME_TYPE>;
using SkillEffectTimeTypeComparer = EnumComparer<SKILL_EFFECT_TIME_TYPE>;

} // namespace kelm
