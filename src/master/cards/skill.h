#pragma once

#include "core/enums/skill_effect.h"
#include "core/enums/skill_effect_range.h"
#include "core/enums/skill_effect_time_type.h"
#include "core/enums/skill_target.h"
#include "core/enums/skill_trigger_type.h"
#include "core/enums/skill_type.h"
#include "master/table.h"

namespace kelm {

/// One effect of a skill or an ability at one level: all that the live rules need of either.
struct SkillEffectEntry {
    SKILL_TARGET Target{};
    SKILL_EFFECT_RANGE Range{};
    u32 RangeParam = 0; ///< the unit or idol of a unit or idol range
    SKILL_EFFECT Effect{};
    SKILL_EFFECT_TIME_TYPE TimeType{};
    u32 EffectVal = 0;  ///< in hundredths of a percent; 10000 changes nothing
    u32 EffectTime = 0; ///< seconds, for the time type SECOND
    SKILL_TRIGGER_TYPE TriggerType{};
    u32 TriggerParam1 = 0;
    u32 TriggerParam2 = 0;
};

/// What skills and abilities share: parallel effect lists, one item for each effect, and one trigger.
template <class T>
concept ISkillMst = requires(const T& skill) {
    { skill.SkillTarget() } -> std::convertible_to<List<SKILL_TARGET>>;
    { skill.SkillEffectRange() } -> std::convertible_to<List<SKILL_EFFECT_RANGE>>;
    { skill.SkillEffectParam() } -> std::convertible_to<List<u32>>;
    { skill.SkillTriggerType() } -> std::convertible_to<SKILL_TRIGGER_TYPE>;
    { skill.SkillTriggerParam1() } -> std::convertible_to<u32>;
    { skill.SkillTriggerParam2() } -> std::convertible_to<u32>;
    { skill.SkillEffect() } -> std::convertible_to<List<SKILL_EFFECT>>;
    { skill.SkillEffectTimeType() } -> std::convertible_to<List<SKILL_EFFECT_TIME_TYPE>>;
};

KELM_TABLE(SkillLevelTable, "skill_level_table", (u32, SkillLevelTableId, skillLevelTableId),
           (u32, Level, level), (u32, EffectVal, effectVal), (u32, EffectTime, effectTime),
           (u32, ConditionVal, conditionVal));

/// A card's skill. Its list columns are parallel, one item for each effect; the effects share the trigger.
struct SkillMst {
    KELM_ROW(SkillMst, "skill", (u32, SkillId, skillId), (SKILL_TYPE, SkillType, skillType),
             (string, SkillName, skillName), (string, SkillDetailFormat, skillDetailFormat),
             (List<SKILL_TARGET>, SkillTarget, skillTarget),
             (List<SKILL_EFFECT_RANGE>, SkillEffectRange, skillEffectRange),
             (List<u32>, SkillEffectParam, skillEffectParam),
             (SKILL_TRIGGER_TYPE, SkillTriggerType, skillTriggerType),
             (u32, SkillTriggerParam1, skillTriggerParam1), (u32, SkillTriggerParam2, skillTriggerParam2),
             (List<SKILL_EFFECT>, SkillEffect, skillEffect),
             (List<SKILL_EFFECT_TIME_TYPE>, SkillEffectTimeType, skillEffectTimeType),
             (List<u32>, SkillLevelTableId, skillLevelTableId), (string, BaseSpriteName, baseSpriteName),
             (string, IconSpriteName, iconSpriteName));

    /// 1 when the skill has no level rows. Worked out from the level table at the first call, and kept.
    u32 MaxLevel() const;
    /// One entry for each effect, empty where the effect has no row at that level.
    List<Ptr<SkillLevelTableMst>> GetLevelTableMstList(u32 level) const;
    /// The effects that have a row at that level. An item missing from a list column counts as its default.
    List<SkillEffectEntry> GetEffects(u32 level) const;
    /// Fills $effect_val_N$ (whole percent, no sign), $effect_time_N$ and $condition_val_N$; N counts from 1.
    string GetDetail(u32 level) const;

    mutable optional<u32> m_maxLevel;
};
using SkillMstListExtensions = MstListExtensions<SkillMst>;
using SkillTable = MasterTable<SkillMst>;

} // namespace kelm
