#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// Who receives the effect of a skill or ability.
KELM_ENUM(SKILL_TARGET, OUR, RIVAL, SELF, DECK_OUR, DECK_RIVAL, SIZEOF);
KELM_ENUM_COMMENTS(SKILL_TARGET, "プレイヤー", "敵プレイヤー", "使用者", "自デッキ", "相手デッキ");

using SkillTargetUtils = SizeofEnumUtils<SKILL_TARGET>;
using SkillTargetComparer = EnumComparer<SKILL_TARGET>;

} // namespace kelm
