/*
 * Names what a skill can change and gives each effect a display text. The members say only which
 * quantity is touched; how much, and for an UPDOWN effect in which direction, comes from a value
 * kept outside the enum. Conversions and listings go through SkillEffectUtils, which treats SIZEOF
 * as no member.
 */
#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// What a skill changes. An UPDOWN effect raises with a value above 10000 and lowers below it.
KELM_ENUM(SKILL_EFFECT, NONE, VOCAL_PARAM_UPDOWN, DANCE_PARAM_UPDOWN, STYLE_PARAM_UPDOWN,
          COUNTER_EFFECT_UPDOWN, AP_RECOVERY_SPEED_UPDOWN, SP_INCREASE_SPEED_UPDOWN, APPEAL_TIMING_UPDOWN,
          APPEAL_POWER_UPDOWN, SP_APPEAL_POWER_UPDOWN, VOCAL_ATTACK_SPEED_UPDOWN, DANCE_ATTACK_SPEED_UPDOWN,
          STYLE_ATTACK_SPEED_UPDOWN, VOCAL_ATTACK_CHARGE_SPEED_UPDOWN, DANCE_ATTACK_CHARGE_SPEED_UPDOWN,
          STYLE_ATTACK_CHARGE_SPEED_UPDOWN, TEN_SECOND_VOCAL_VOLTAGE_ATTACK, TEN_SECOND_DANCE_VOLTAGE_ATTACK,
          TEN_SECOND_STYLE_VOLTAGE_ATTACK, AP_COST_DOWN, CALL_SCORE_UP, RECEIVE_COUNTER_UPDOWN,
          DEPEND_MAIN_VOCAL_NUMBER_UPDOWN, DEPEND_MAIN_DANCE_NUMBER_UPDOWN, DEPEND_MAIN_STYLE_NUMBER_UPDOWN,
          DEPEND_UNDER_VOCAL_NUMBER_UPDOWN, DEPEND_UNDER_DANCE_NUMBER_UPDOWN,
          DEPEND_UNDER_STYLE_NUMBER_UPDOWN, DEPEND_DECK_VOCAL_NUMBER_UPDOWN, DEPEND_DECK_DANCE_NUMBER_UPDOWN,
          DEPEND_DECK_STYLE_NUMBER_UPDOWN, VOCAL_VOTAGE_STUN_UPDOWN, DANCE_VOTAGE_STUN_UPDOWN,
          STYLE_VOTAGE_STUN_UPDOWN, SIZEOF);
// The texts are matched to the members by position, so a new effect needs its text at the same
// place in this list. An UPDOWN text names both directions: by the 10000 rule a value of 11000
// raises and 9000 lowers, under the same text. AP_COST_DOWN and CALL_SCORE_UP name one direction
// only. The DEPEND_MAIN and DEPEND_UNDER texts say which part of the deck is counted, while the
// DEPEND_DECK ones name no part.
KELM_ENUM_COMMENTS(SKILL_EFFECT, "なし", "ボーカル値アップ／ダウン", "ダンス値アップ／ダウン",
                   "スタイル値アップ／ダウン", "カウンター効果アップ／ダウン", "AP回復速度アップ／ダウン",
                   "SPゲージ増加量アップ／ダウン", "アピールタイミング効果アップ／ダウン",
                   "ライブアピール威力アップ／ダウン", "SPアピール威力アップ／ダウン",
                   "ボーカル攻撃速度アップ／ダウン", "ダンス攻撃速度アップ／ダウン",
                   "スタイル攻撃速度アップ／ダウン", "ボーカル攻撃チャージ速度アップ／ダウン",
                   "ダンス攻撃チャージ速度アップ／ダウン", "スタイル攻撃チャージ速度アップ／ダウン",
                   "10秒毎にボーカルボルテージに攻撃", "10秒毎にダンスボルテージに攻撃",
                   "10秒毎にスタイルボルテージに攻撃", "AP消費量ダウン", "コールのスコア上昇量アップ",
                   "このカードに対するカウンター効果がアップ／ダウン",
                   "メインのボーカル属性数が多い程ボーカル値アップ／ダウン",
                   "メインのダンス属性数が多い程ダンス値アップ／ダウン",
                   "メインのスタイル属性数が多い程スタイル値アップ／ダウン",
                   "アンダーのボーカル属性数が多い程ボーカル値アップ／ダウン",
                   "アンダーのダンス属性数が多い程ダンス値アップ／ダウン",
                   "アンダーのスタイル属性数が多い程スタイル値アップ／ダウン",
                   "ボーカル属性数が多い程ボーカル値アップ／ダウン",
                   "ダンス属性数が多い程ダンス値アップ／ダウン",
                   "スタイル属性数が多い程スタイル値アップ／ダウン",
                   "ボーカルボルテージに対するスタン値の増加量がアップ／ダウン",
                   "ダンスボルテージに対するスタン値の増加量がアップ／ダウン",
                   "スタイルボルテージに対するスタン値の増加量がアップ／ダウン");

using SkillEffectUtils = SizeofEnumUtils<SKILL_EFFECT>;
using SkillEffectComparer = EnumComparer<SKILL_EFFECT>;

} // namespace kelm
