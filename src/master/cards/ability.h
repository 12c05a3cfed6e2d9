#pragma once

#include "core/enums/ability_filter_flag.h"
#include "core/enums/skill_effect.h"
#include "core/enums/skill_effect_range.h"
#include "core/enums/skill_effect_time_type.h"
#include "core/enums/skill_target.h"
#include "core/enums/skill_trigger_type.h"
#include "master/cards/skill.h"
#include "master/table.h"

namespace kelm {

KELM_TABLE(AbilityLevelTable, "ability_level_table", (u32, AbilityLevelTableId, abilityLevelTableId),
           (u32, Level, level), (u32, EffectVal, effectVal), (u32, EffectTime, effectTime),
           (u32, ConditionVal, conditionVal));

/// An effect that the player owns for an idol and sets on her cards. It works as a skill does (see SkillMst).
struct AbilityMst {
    KELM_ROW(AbilityMst, "ability", (u32, AbilityId, abilityId), (string, AbilityName, abilityName),
             (string, HuriganaName, huriganaName), (string, AbilityDetailFormat, abilityDetailFormat),
             (List<ABILITY_FILTER_FLAG>, AbilityFilterFlagList, abilityFilterFlagList),
             (List<SKILL_TARGET>, SkillTarget, skillTarget),
             (List<SKILL_EFFECT_RANGE>, SkillEffectRange, skillEffectRange),
             (List<u32>, SkillEffectParam, skillEffectParam),
             (SKILL_TRIGGER_TYPE, SkillTriggerType, skillTriggerType),
             (u32, SkillTriggerParam1, skillTriggerParam1), (u32, SkillTriggerParam2, skillTriggerParam2),
             (List<SKILL_EFFECT>, SkillEffect, skillEffect),
             (List<SKILL_EFFECT_TIME_TYPE>, SkillEffectTimeType, skillEffectTimeType),
             (List<u32>, AbilityLevelTableId, abilityLevelTableId), (string, BaseSpriteName, baseSpriteName),
             (string, IconSpriteName, iconSpriteName), (u32, SortId, sortId));

    u32 Id() const { return AbilityId(); }
    /// As a skill's: kept from the first call.
    u32 MaxLevel() const;
    List<Ptr<AbilityLevelTableMst>> GetLevelTableMstList(u32 level) const;
    List<SkillEffectEntry> GetEffects(u32 level) const;
    /// As for a skill, but the percentages have two decimals.
    string GetDetail(u32 level) const;

    mutable optional<u32> m_maxLevel;
};
using AbilityMstListExtensions = MstListExtensions<AbilityMst>;
using AbilityTable = MasterTable<AbilityMst>;

} // namespace kelm
