/*
 * Names the sets of cards a skill effect can cover: the whole deck, its main part or its under
 * part, each also narrowed by attribute, unit or character.
 */
#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The cards that a skill effect is meant for.
KELM_ENUM(SKILL_EFFECT_RANGE, NONE, PLAYER, DECK_CARD, MAIN_CARD, UNDER_CARD, DECK_VOCAL_CARD,
          DECK_DANCE_CARD, DECK_STYLE_CARD, MAIN_VOCAL_CARD, MAIN_DANCE_CARD, MAIN_STYLE_CARD,
          UNDER_VOCAL_CARD, UNDER_DANCE_CARD, UNDER_STYLE_CARD, DECK_UNIT_CARD, MAIN_UNIT_CARD,
          UNDER_UNIT_CARD, DECK_CHARA_CARD, MAIN_CHARA_CARD, UNDER_CHARA_CARD, SIZEOF);
// Matched by position, with no text for SIZEOF. PLAYER is the one range whose text names no cards.
// The unit and character texts speak of a specified one, but the enum does not hold which.
KELM_ENUM_COMMENTS(
    SKILL_EFFECT_RANGE, "指定なし", "プレイヤー", "デッキにセットされたカード全て",
    "デッキのメインにセットされたカード全て", "デッキのアンダーにセットされたカード全て",
    "デッキにセットされたボーカル属性カード全て", "デッキにセットされたダンス属性カード全て",
    "デッキにセットされたスタイル属性カード全て", "デッキのメインにセットされたボーカル属性カード全て",
    "デッキのメインにセットされたダンス属性カード全て", "デッキのメインにセットされたスタイル属性カード全て",
    "デッキのアンダーにセットされたボーカル属性カード全て",
    "デッキのアンダーにセットされたダンス属性カード全て",
    "デッキのアンダーにセットされたスタイル属性カード全て", "デッキにセットされた指定ユニットのカード全て",
    "デッキのメインにセットされた指定ユニットのカード全て",
    "デッキのアンダーにセットされた指定ユニットのカード全て", "デッキにセットされた指定キャラのカード全て",
    "デッキのメインにセットされた指定キャラのカード全て",
    "デッキのアンダーにセットされた指定キャラのカード全て");

using SkillEffectRangeUtils = SizeofEnumUtils<SKILL_EFFECT_RANGE>;
using SkillEffectRangeComparer = EnumComparer<SKILL_EFFECT_RANGE>;

} // namespace kelm
