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

KELM_TABLE(AbilityLevelTable, "ability_level_table", (u32, AbilityLevelTableId), (u32, Level),
           (u32, EffectVal), (u32, EffectTime), (u32, ConditionVal));

/// An effect that the player owns for an idol and sets on her cards. It works as a skill does (see SkillMst).
struct AbilityMst {
    KELM_ROW(AbilityMst, "ability", (u32, AbilityId), (string, AbilityName), (string, HuriganaName),
             (string, AbilityDetailFormat), (List<ABILITY_FILTER_FLAG>, AbilityFilterFlagList),
             (List<SKILL_TARGET>, SkillTarget), (List<SKILL_EFFECT_RANGE>, SkillEffectRange),
             (List<u32>, SkillEffectParam), (SKILL_TRIGGER_TYPE, SkillTriggerType), (u32, SkillTriggerParam1),
             (u32, SkillTriggerParam2), (List<SKILL_EFFECT>, SkillEffect),
             (List<SKILL_EFFECT_TIME_TYPE>, SkillEffectTimeType), (List<u32>, AbilityLevelTableId),
             (string, BaseSpriteName), (string, IconSpriteName), (u32, SortId));

    u32 Id() const { return AbilityId; }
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
