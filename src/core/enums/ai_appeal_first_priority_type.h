/*
 * Numbers the seven orders for sorting a hand. Zero, LOW_MOST_AP, is a real order, so a zeroed
 * setting means lowest AP cost first, not "unset".
 */
#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The automatic player's first filter on its hand.
KELM_ENUM(AI_APPEAL_FIRST_PRIORITY_TYPE, LOW_MOST_AP, HIGH_MOST_AP, RIGHT_TO_LEFT, LEFT_TO_RIGHT,
          LOSE_VOLTEGE, WIN_VOLTEGE, RANDOM, SIZEOF);
// Texts pair by position and stop before SIZEOF, 7.
KELM_ENUM_COMMENTS(AI_APPEAL_FIRST_PRIORITY_TYPE, "消費AP低い順", "消費AP高い順", "右から左へ", "左から右へ",
                   "負けているゲージ優先", "勝っているゲージ優先", "ランダム");

using AiAppealFirstPriorityTypeUtils = SizeofEnumUtils<AI_APPEAL_FIRST_PRIORITY_TYPE>;
using AiAppealFirstPriorityTypeComparer = EnumComparer<AI_APPEAL_FIRST_PRIORITY_TYPE>;

} // namespace kelm
