#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// Which of the player's cards a skill may pick as its target.
KELM_ENUM(SKILL_TARGET_RULE, NONE, CUTE, COOL, PASSION, RARITY_N, RARITY_R, RARITY_SR, RARITY_SSR, UNIT_A,
          UNIT_B, SIZEOF);
KELM_ENUM_COMMENTS(SKILL_TARGET_RULE, "条件なし(自カード)", "属性指定(cute)", "属性指定(cool)",
                   "属性指定(passion)", "レアリティ指定(N)", "レアリティ指定(R)", "レアリティ指定(SR)",
                   "レアリティ指定(SSR)", "ユニット指定A(仮)", "ユニット指定b(仮)");

using SkillTargetRuleUtils = SizeofEnumUtils<SKILL_TARGET_RULE>;
using SkillTargetRuleComparer = EnumComparer<SKILL_TARGET_RULE>;

} // namespace kelm
