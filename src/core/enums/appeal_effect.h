/*
 * Numbers the effects so that family and parameter can be worked out from the value. For 1 to 48,
 * (value - 1) / 4 is the family and (value - 1) % 4 the parameter:
 * LIVE_APPEAL_STUN_DANCE_POWER_DOWN is 23, so family 5 and offset 2, DANCE. Inserting a member
 * inside this block would shift the later ones and break that arithmetic. The last three effects,
 * 49 to 51, belong to no family, and SIZEOF is 52.
 */
#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// What an appeal effect changes. Values 1 to 48 are families of four: ALL, VOCAL, DANCE, STYLE.
KELM_ENUM(APPEAL_EFFECT, NONE, ALL_PARAM_UP, VOCAL_PARAM_UP, DANCE_PARAM_UP, STYLE_PARAM_UP, ALL_PARAM_DOWN,
          VOCAL_PARAM_DOWN, DANCE_PARAM_DOWN, STYLE_PARAM_DOWN, LIVE_APPEAL_ALL_POWER_UP,
          LIVE_APPEAL_VOCAL_POWER_UP, LIVE_APPEAL_DANCE_POWER_UP, LIVE_APPEAL_STYLE_POWER_UP,
          LIVE_APPEAL_ALL_POWER_DOWN, LIVE_APPEAL_VOCAL_POWER_DOWN, LIVE_APPEAL_DANCE_POWER_DOWN,
          LIVE_APPEAL_STYLE_POWER_DOWN, LIVE_APPEAL_STUN_ALL_POWER_UP, LIVE_APPEAL_STUN_VOCAL_POWER_UP,
          LIVE_APPEAL_STUN_DANCE_POWER_UP, LIVE_APPEAL_STUN_STYLE_POWER_UP, LIVE_APPEAL_STUN_ALL_POWER_DOWN,
          LIVE_APPEAL_STUN_VOCAL_POWER_DOWN, LIVE_APPEAL_STUN_DANCE_POWER_DOWN,
          LIVE_APPEAL_STUN_STYLE_POWER_DOWN, LIVE_APPEAL_COUNTER_ALL_POWER_UP,
          LIVE_APPEAL_COUNTER_VOCAL_POWER_UP, LIVE_APPEAL_COUNTER_DANCE_POWER_UP,
          LIVE_APPEAL_COUNTER_STYLE_POWER_UP, LIVE_APPEAL_COUNTER_ALL_POWER_DOWN,
          LIVE_APPEAL_COUNTER_VOCAL_POWER_DOWN, LIVE_APPEAL_COUNTER_DANCE_POWER_DOWN,
          LIVE_APPEAL_COUNTER_STYLE_POWER_DOWN, NORMAL_APPEAL_ALL_POWER_UP, NORMAL_APPEAL_VOCAL_POWER_UP,
          NORMAL_APPEAL_DANCE_POWER_UP, NORMAL_APPEAL_STYLE_POWER_UP, NORMAL_APPEAL_ALL_POWER_DOWN,
          NORMAL_APPEAL_VOCAL_POWER_DOWN, NORMAL_APPEAL_DANCE_POWER_DOWN, NORMAL_APPEAL_STYLE_POWER_DOWN,
          TARGET_APPEAL_CHARGE_ALL_VALUE_UP, TARGET_APPEAL_CHARGE_VOCAL_VALUE_UP,
          TARGET_APPEAL_CHARGE_DANCE_VALUE_UP, TARGET_APPEAL_CHARGE_STYLE_VALUE_UP,
          ALL_VOLTAGE_GAUGE_VALUE_CHANGE, VOCAL_VOLTAGE_GAUGE_VALUE_CHANGE, DANCE_VOLTAGE_GAUGE_VALUE_CHANGE,
          STYLE_VOLTAGE_GAUGE_VALUE_CHANGE, AP_RECOVERY_SPEED_UP, AP_RECOVERY, NOT_DECREASE_FOR_CHARGE_VALUE,
          SIZEOF);
// Texts pair with members by position, so a new member needs its text at the same place. Families
// 0 to 9 alternate UP and DOWN, but 10, the charge value, has only UP, and 11, the gauge, is one
// CHANGE family without a direction. Offset 0 is ALL here, whereas ABILITY_TYPE puts ALL at 4,
// after STYLE; only VOCAL, DANCE and STYLE share the numbers 1 to 3.
KELM_ENUM_COMMENTS(
    APPEAL_EFFECT, "無し", "全能力値UP", "ボーカル能力値UP", "ダンス能力値UP", "スタイル能力値UP",
    "全能力値DOWN", "ボーカル能力値DOWN", "ダンス能力値DOWN", "スタイル能力値DOWN", "ライブアピール全威力UP",
    "ライブアピールボーカル威力UP", "ライブアピールダンス威力UP", "ライブアピールスタイル威力UP",
    "ライブアピール全威力DOWN", "ライブアピールボーカル威力DOWN", "ライブアピールダンス威力DOWN",
    "ライブアピールスタイル威力DOWN", "ライブアピール全スタン値UP", "ライブアピールボーカルスタン値UP",
    "ライブアピールダンススタン値UP", "ライブアピールスタイルスタン値UP", "ライブアピール全スタン値DOWN",
    "ライブアピールボーカルスタン値DOWN", "ライブアピールダンススタン値DOWN",
    "ライブアピールスタイルスタン値DOWN", "ライブアピール全カウンター効果UP",
    "ライブアピールボーカルカウンター効果UP", "ライブアピールダンスカウンター効果UP",
    "ライブアピールスタイルカウンター効果UP", "ライブアピール全カウンター効果DOWN",
    "ライブアピールボーカルカウンター効果DOWN", "ライブアピールダンスカウンター効果DOWN",
    "ライブアピールスタイルカウンター効果DOWN", "ノーマルアピール全威力UP", "ノーマルアピールボーカル威力UP",
    "ノーマルアピールダンス威力UP", "ノーマルアピールスタイル威力UP", "ノーマルアピール全威力DOWN",
    "ノーマルアピールボーカル威力DOWN", "ノーマルアピールダンス威力DOWN", "ノーマルアピールスタイル威力DOWN",
    "TA全チャージ値UP", "TAボーカルチャージ値UP", "TAダンスチャージ値UP", "TAスタイルチャージ値UP",
    "全ボルテージ変動", "ボーカルボルテージ変動", "ダンスボルテージ変動", "スタイルボルテージ変動",
    "AP回復速度UP", "AP回復", "TAチャージ値を減少させない");
using AppealEffectUtils = SizeofEnumUtils<APPEAL_EFFECT>;
using AppealEffectComparer = EnumComparer<APPEAL_EFFECT>;

} // namespace kelm
