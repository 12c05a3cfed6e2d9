#pragma once

#include "core/enums/ability_type.h"
#include "core/enums/appeal_effect.h"
#include "core/enums/appeal_effect_end_trigger.h"
#include "core/enums/appeal_effect_range.h"
#include "core/enums/appeal_effect_target.h"
#include "core/enums/appeal_type.h"
#include "core/enums/effect_category_type.h"
#include "core/enums/live_appeal_effect_classification.h"
#include "master/table.h"

namespace kelm {

/// A lasting effect that an appeal sets off. EffectValue is a percentage, or points per update for the
/// charge, voltage and AP kinds; EndTriggerParam is the seconds of a TIMER.
KELM_TABLE(LiveAppealEffect, "live_appeal_effect", (u32, EffectId), (APPEAL_EFFECT, AppealEffect),
           (u32, EffectValue), (APPEAL_EFFECT_TARGET, EffectTarget), (APPEAL_EFFECT_RANGE, EffectRange),
           (APPEAL_EFFECT_END_TRIGGER, EndTrigger), (u32, EndTriggerParam), (string, EffectDetail),
           (EFFECT_CATEGORY_TYPE, EffectCategory));

/// The move that a card plays in a live, at one level. The levels of one appeal share a SameKindId.
struct LiveAppealMst {
    KELM_ROW(LiveAppealMst, "live_appeal", (u32, LiveAppealId), (string, LiveAppealName),
             (string, LiveAppealDetail), (u32, LiveAppealLevel), (u32, SameKindId), (APPEAL_TYPE, AppealType),
             (ABILITY_TYPE, EffectiveAbility), (float, MainAppealPower), (u32, StunVal), (u32, AddSpGaugeVal),
             (u32, ConsumptionAp), (List<u32>, AppealEffectIdList), (string, EffectDetail),
             (LIVE_APPEAL_EFFECT_CLASSIFICATION, EffectClassification));

    /// Made on the first read and kept: a later reload of the system texts leaves it as it was.
    const string& LiveAppealNameWithLevel() const;
    /// The power factor in hundredths, made on the first read and kept.
    u32 MainAppealPowerUint() const;
    /// The same appeal one level higher, if there is one.
    Ptr<LiveAppealMst> NextLevelMst() const;

private:
    mutable optional<string> m_liveAppealNameWithLevel;
    mutable optional<u32> m_mainAppealPowerUint;
};
using LiveAppealMstListExtensions = MstListExtensions<LiveAppealMst>;
using LiveAppealTable = MasterTable<LiveAppealMst>;

} // namespace kelm
