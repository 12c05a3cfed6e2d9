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
KELM_TABLE(LiveAppealEffect, "live_appeal_effect", (u32, EffectId, effectId),
           (APPEAL_EFFECT, AppealEffect, appealEffect), (u32, EffectValue, effectValue),
           (APPEAL_EFFECT_TARGET, EffectTarget, effectTarget),
           (APPEAL_EFFECT_RANGE, EffectRange, effectRange),
           (APPEAL_EFFECT_END_TRIGGER, EndTrigger, endTrigger), (u32, EndTriggerParam, endTriggerParam),
           (string, EffectDetail, effectDetail), (EFFECT_CATEGORY_TYPE, EffectCategory, effectCategory));

/// The move that a card plays in a live, at one level. The levels of one appeal share a SameKindId.
struct LiveAppealMst {
    KELM_ROW(LiveAppealMst, "live_appeal", (u32, LiveAppealId, liveAppealId),
             (string, LiveAppealName, liveAppealName), (string, LiveAppealDetail, liveAppealDetail),
             (u32, LiveAppealLevel, liveAppealLevel), (u32, SameKindId, sameKindId),
             (APPEAL_TYPE, AppealType, appealType), (ABILITY_TYPE, EffectiveAbility, effectiveAbility),
             (float, MainAppealPower, mainAppealPower), (u32, StunVal, stunVal),
             (u32, AddSpGaugeVal, addSpGaugeVal), (u32, ConsumptionAp, consumptionAp),
             (List<u32>, AppealEffectIdList, appealEffectIdList), (string, EffectDetail, effectDetail),
             (LIVE_APPEAL_EFFECT_CLASSIFICATION, EffectClassification, effectClassification));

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
