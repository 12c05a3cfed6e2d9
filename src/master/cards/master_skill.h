#pragma once

#include "core/enums/master_skill_effect.h"
#include "core/enums/master_skill_target.h"
#include "master/table.h"

namespace kelm {

KELM_TABLE(MasterSkillLevelTable, "master_skill_level_table", (u32, MasterSkillLevelTableId), (u32, Level),
           (u32, EffectVal), (u32, Rate));

/// A passive bonus that the player holds for one idol.
struct MasterSkillMst {
    KELM_ROW(MasterSkillMst, "master_skill", (u32, MasterSkillId), (string, MasterSkillName),
             (string, MasterSkillDetail), (string, MasterSkillDetailSimple),
             (MASTER_SKILL_TARGET, SkillTarget), (MASTER_SKILL_EFFECT, SkillEffect),
             (u32, MasterSkillLevelTableId), (string, BaseSpriteName), (string, IconSpriteName));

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
