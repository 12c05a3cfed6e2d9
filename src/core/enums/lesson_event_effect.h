/*
 * Enumerates what a lesson event can change: a character's state, the lesson itself or the stars
 * gained.
 */
#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The kind of one effect of a lesson event.
KELM_ENUM(LESSON_EVENT_EFFECT, NONE, CHARA_STAMINA_UP, CHARA_STAMINA_DOWN, CONDITION_UP, CONDITION_DOWN,
          LESSON_CHANGE, LESSON_STAMINA_UP, LESSON_STAMINA_DOWN, LESSON_EFFECT_UP, LESSON_EFFECT_DOWN,
          VOCAL_STAR_OBTAIN, DANCE_STAR_OBTAIN, STYLE_STAR_OBTAIN, ALL_STAR_OBTAIN, SIZEOF);
// LESSON_STAMINA_UP raises the stamina that the lesson consumes, so it works against the player,
// unlike CHARA_STAMINA_UP, which raises the character's own stamina.
KELM_ENUM_COMMENTS(LESSON_EVENT_EFFECT, "なし", "キャラ体力増加", "キャラ体力減少", "コンディション増加",
                   "コンディション減少", "レッスンメニュー変更", "レッスン消費スタミナ増加",
                   "レッスン消費スタミナ減少", "レッスン効果増加", "レッスン効果減少", "ボーカルスター入手",
                   "ダンススター入手", "スタイルスター入手", "全スター入手");
using LessonEventEffectUtils = SizeofEnumUtils<LESSON_EVENT_EFFECT>;
using LessonEventEffectComparer = EnumComparer<LESSON_EVENT_EFFECT>;

} // namespace kelm
