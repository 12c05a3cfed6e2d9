/*
 * Groups live appeal effects into families (attack, boost, down, volt, charge and stun), most of
 * them split by parameter, and gives each class a text.
 */
#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The class of an appeal's effects, which picks its icon and its voice.
KELM_ENUM(LIVE_APPEAL_EFFECT_CLASSIFICATION, NONE, ATTACK, VO_ATTACK, DA_ATTACK, ST_ATTACK, ALL_ATTACK,
          VO_BOOST, DA_BOOST, ST_BOOST, ALL_BOOST, EX_BOOST, VO_DOWN, DA_DOWN, ST_DOWN, ALL_DOWN, EX_DOWN,
          VO_VOLT, DA_VOLT, ST_VOLT, ALL_VOLT, VO_CHARGE, DA_CHARGE, ST_CHARGE, ALL_CHARGE, STUN, STUN_UP,
          STUN_DOWN, SIZEOF);
// The families are unequal in size, so no fixed step leads from one to the next: boosts are 6 to
// 10 and downs 11 to 15, both with an EX class, but volts are only 16 to 19. The texts call volt,
// charge and stun 特殊1, 特殊2 and 特殊3.
KELM_ENUM_COMMENTS(LIVE_APPEAL_EFFECT_CLASSIFICATION, "なし", "アタック", "アタック(Vocal)",
                   "アタック(Dance)", "アタック(Style)", "アタック(All)", "バフ(Vocal)", "バフ(Dance)",
                   "バフ(Style)", "バフ(All)", "バフ(Ex)", "デバフ(Vocal)", "デバフ(Dance)", "デバフ(Style)",
                   "デバフ(All)", "デバフ(Ex)", "特殊1(Vocal)", "特殊1(Dance)", "特殊1(Style)", "特殊1(All)",
                   "特殊2(Vocal)", "特殊2(Dance)", "特殊2(Style)", "特殊2(All)", "特殊3", "特殊3(バフ)",
                   "特殊3(デバフ)");

using LiveAppealEffectClassificationUtils = SizeofEnumUtils<LIVE_APPEAL_EFFECT_CLASSIFICATION>;
using LiveAppealEffectClassificationComparer = EnumComparer<LIVE_APPEAL_EFFECT_CLASSIFICATION>;

} // namespace kelm
