#pragma once

#include "core/enums/master_skill_effect.h"
#include "core/enums/master_skill_target.h"
#include "master/table.h"

namespace kelm {

KELM_TABLE(MasterSkillLevelTable, "master_skill_level_table",
           (u32, MasterSkillLevelTableId, masterSkillLevelTableId), (u32, Level, level),
           (u32, EffectVal, effectVal), (u32, Rate, rate));

/// A passive bonus that the player holds for one idol.
struct MasterSkillMst {
    KELM_ROW(MasterSkillMst, "master_skill", (u32, MasterSkillId, masterSkillId),
             (string, MasterSkillName, masterSkillName), (string, MasterSkillDetail, masterSkillDetail),
             (string, MasterSkillDetailSimple, masterSkillDetailSimple),
             (MASTER_SKILL_TARGET, SkillTarget, skillTarget), (MASTER_SKILL_EFFECT, SkillEffect, skillEffect),
             (u32, MasterSkillLevelTableId, masterSkillLevelTableId),
             (string, BaseSpriteName, baseSpriteName), (string, IconSpriteName, iconSpriteName));

    /// 1 when the skill has no level rows. Worked out from the level table at the first call, and kept: a
    /// later reload of the level table alone leaves it.
    u32 MaxLevel() const;
    /// The row of that level, or else the first row of the whole level table.
    Ptr<MasterSkillLevelTableMst> GetLevelTableMst(u32 level) const;
    /// The descriptions with $effect_val$ and $rate$ filled in.
    string GetDetail(u32 level) const;
    string GetDetailSimple(u32 level) const;

    mutable optional<u32> m_maxLevel;
};
using MasterSkillMstListExtensions = MstListExtensions<MasterSkillMst>;
using MasterSkillTable = MasterTable<MasterSkillMst>;

} // namespace kelm
