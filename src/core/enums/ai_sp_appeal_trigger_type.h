/*
 * Numbers the moments for a special appeal. Zero is PROMPT, which fires as soon as the gauge is
 * full, so switching the appeal off takes an explicit NOT_USE, 6.
 */
#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// When the automatic player plays its special appeal.
KELM_ENUM(AI_SP_APPEAL_TRIGGER_TYPE, PROMPT, LOSE, WIN, TEN_SEC_BEFORE_END, SKILL_ACTIVATION, REVERSAL,
          NOT_USE, SIZEOF);
// Texts follow member order; SIZEOF has none.
KELM_ENUM_COMMENTS(AI_SP_APPEAL_TRIGGER_TYPE, "ゲージが溜まり次第発動", "敗北ゲージが多い時に発動",
                   "勝利ゲージが多い時に発動", "終了10秒前に発動", "何かしらのスキル発動時に発動",
                   "勝敗が逆転した時に発動", "スペシャルアピールを使用しない");

using AiSpAppealTriggerTypeUtils = SizeofEnumUtils<AI_SP_APPEAL_TRIGGER_TYPE>;
using AiSpAppealTriggerTypeComparer = EnumComparer<AI_SP_APPEAL_TRIGGER_TYPE>;

} // namespace kelm
