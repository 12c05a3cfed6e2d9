/*
 * Enumerates the boosts of a master skill: parameters, appeal power, gauge gains and appeal
 * speeds, with their texts.
 */
#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// What a master skill raises.
KELM_ENUM(MASTER_SKILL_EFFECT, NONE, VOCAL_PARAM_UP, DANCE_PARAM_UP, STYLE_PARAM_UP, COUNTER_POWER_UP,
          APPEAL_TIMING_POWER_UP, LIVE_APPEAL_POWER_UP, SP_APPEAL_POWER_UP, AP_RECOVERY_SPEED_UP,
          SP_INCREASE_VALUE_UP, VOCAL_NORMAL_APPEAL_SPEED_UP, DANCE_NORMAL_APPEAL_SPEED_UP,
          STYLE_NORMAL_APPEAL_SPEED_UP, VOCAL_TARGET_APPEAL_CHARGE_SPEED_UP,
          DANCE_TARGET_APPEAL_CHARGE_SPEED_UP, STYLE_TARGET_APPEAL_CHARGE_SPEED_UP, SIZEOF);
// The two speed groups keep the order vocal, dance, style, at 10 to 12 for normal appeals and 13
// to 15 for charging. Unlike ITEM_BUFF_TYPE there is no ALL_PARAM_UP, so the numbers of the two
// enums differ after STYLE_PARAM_UP.
KELM_ENUM_COMMENTS(MASTER_SKILL_EFFECT, "なし", "ボーカル能力値UP", "ダンス能力値UP", "スタイル能力値UP",
                   "カウンター効果UP", "アピールタイミング効果UP", "ライブアピール威力UP", "SPアピール威力UP",
                   "AP回復速度UP", "SP値上昇量UP", "ボーカルノーマルアピール速度UP",
                   "ダンスノーマルアピール速度UP", "スタイルノーマルアピール速度UP", "ボーカルチャージ速度UP",
                   "ダンスチャージ速度UP", "スタイルチャージ速度UP");
using MasterSkillEffectUtils = SizeofEnumUtils<MASTER_SKILL_EFFECT>;
using MasterSkillEffectComparer = EnumComparer<MASTER_SKILL_EFFECT>;

} // namespace kelm
