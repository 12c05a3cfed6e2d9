/*
 * Names the conditions that can set off a skill, with a display text for each. The members whose
 * texts mention a specified time, voltage or AP hold only the kind of condition, not the number to
 * compare with.
 */
#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The condition under which a skill activates.
KELM_ENUM(SKILL_TRIGGER_TYPE, ALWAYS, AFTER_TIME_PARAM, BETWEEN_TIME_PARAM, LESS_ALL_VOLTAGE_PARAM,
          LESS_VOCAL_VOLTAGE_PARAM, LESS_DANCE_VOLTAGE_PARAM, LESS_STYLE_VOLTAGE_PARAM,
          MORE_ALL_VOLTAGE_PARAM, MORE_VOCAL_VOLTAGE_PARAM, MORE_DANCE_VOLTAGE_PARAM,
          MORE_STYLE_VOLTAGE_PARAM, EQUAL_AP_PARAM, MORE_AP_PARAM, SP_APPEAL, RIVAL_SP_APPEAL, SP_MAX,
          RIVAL_SP_MAX, RIVAL_STUN, OUR_STUN, VOCAL_VOLTAGE_BROKEN, DANCE_VOLTAGE_BROKEN,
          STYLE_VOLTAGE_BROKEN, VOLTAGE_BROKEN, TARGET_APPEAL_VOCAL, TARGET_APPEAL_DANCE, TARGET_APPEAL_STYLE,
          CENTER_TYPE_VOCAL, CENTER_TYPE_DANCE, CENTER_TYPE_STYLE, IN_DECK_MAIN, IN_DECK_UNDER, SIZEOF);
// Matched by position. By these texts the LESS and MORE conditions include the specified value
// itself. There is no NONE here: the zero value is ALWAYS, so SkillTriggerTypeUtils::FromString
// falls back to ALWAYS when what it finds is no member, and ListWithoutNone drops nothing.
KELM_ENUM_COMMENTS(SKILL_TRIGGER_TYPE, "常時", "指定時間経過", "指定時間の間", "全ボルテージ指定値以下",
                   "ボーカルボルテージ指定値以下", "ダンスボルテージ指定値以下",
                   "スタイルボルテージ指定値以下", "全ボルテージ指定値以上", "ボーカルボルテージ指定値以上",
                   "ダンスボルテージ指定値以上", "スタイルボルテージ指定値以上", "APが指定値",
                   "APが指定値以上", "SPアピール使用", "敵がSPアピール使用", "SPゲージがMAX",
                   "敵のSPゲージがMAX", "敵がスタン", "プレイヤーがスタン",
                   "ボーカルボルテージをブレイクされる", "ダンスボルテージをブレイクされる",
                   "スタイルボルテージをブレイクされる", "ボルテージをブレイクされる",
                   "ボーカルのターゲットアピール選択中", "ダンスのターゲットアピール選択中",
                   "スタイルのターゲットアピール選択中", "センターがボーカル属性", "センターがダンス属性",
                   "センターがスタイル属性", "デッキのメインにセットされている時",
                   "デッキのアンダーにセットされている時");

using SkillTriggerTypeUtils = SizeofEnumUtils<SKILL_TRIGGER_TYPE>;
using SkillTriggerTypeComparer = EnumComparer<SKILL_TRIGGER_TYPE>;

} // namespace kelm
