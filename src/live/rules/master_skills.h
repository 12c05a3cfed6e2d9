#pragma once

#include "core/enums/master_skill_effect.h"
#include "core/enums/master_skill_target.h"
#include "live/rules/effect_totals.h"
#include "live/rules/live_card_data.h"

namespace kelm {

class MasterSkillData;

/// A master skill in a live, where it is in force from start to end.
struct LiveMasterSkillEffectData {
    MASTER_SKILL_TARGET EffectTarget{};
    MASTER_SKILL_EFFECT EffectType{};
    u32 EffectValue = 0; ///< Percent.
    /// The idol who holds the skill, and her unit.
    u32 CharaId = 0, UnitId = 0;

    bool IsFilter(const LiveCardData& card) const;
};

/// The master skills of one side.
class LiveMasterSkillEffectManage {
public:
    /// Passes over empty entries and skills whose rows are missing.
    void AddMasterSkillList(const List<Ptr<MasterSkillData>>& skills);
    void Add(const LiveMasterSkillEffectData& skill);

    /// Every skill of the kind, whatever its target.
    u32 GetValue(MASTER_SKILL_EFFECT kind) const { return m_totals[kind]; }
    u32 GetCardValue(const LiveCardData& card, MASTER_SKILL_EFFECT kind) const;

private:
    List<LiveMasterSkillEffectData> m_skills;
    EffectTotals<MASTER_SKILL_EFFECT> m_totals;
};

} // namespace kelm
