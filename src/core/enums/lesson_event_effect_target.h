/*
 * Enumerates the receivers of a lesson event's effect: one character, a numbered position or
 * everyone.
 */
#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// Whom a lesson event reaches.
KELM_ENUM(LESSON_EVENT_EFFECT_TARGET, NONE, SELF, POSITION1, POSITION2, POSITION3, POSITION4, POSITION5, ALL,
          SIZEOF);
// SELF is the character the event happened to. It shifts the positions, so POSITION1 is 2 and
// POSITION5 is 6.
KELM_ENUM_COMMENTS(LESSON_EVENT_EFFECT_TARGET, "なし", "イベントが発生したキャラ自身", "ポジション1のキャラ",
                   "ポジション2のキャラ", "ポジション3のキャラ", "ポジション4のキャラ", "ポジション5のキャラ",
                   "全員");
using LessonEventEffectTargetUtils = SizeofEnumUtils<LESSON_EVENT_EFFECT_TARGET>;
using LessonEventEffectTargetComparer = EnumComparer<LESSON_EVENT_EFFECT_TARGET>;

} // namespace kelm
