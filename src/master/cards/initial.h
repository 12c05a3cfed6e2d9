#pragma once

#include "core/enums/param_type.h"
#include "master/table.h"

namespace kelm {

/// The state in which a card starts. A position level of 0 means that the card is not suited there.
struct InitialMst {
    KELM_ROW(InitialMst, "initial", (u32, CardId), (u32, Vocal), (u32, Dance), (u32, Style), (u32, Ap),
             (u32, PositionLevelC), (u32, PositionLevelLf), (u32, PositionLevelRf), (u32, PositionLevelLs),
             (u32, PositionLevelRs), (u32, AbilitySlot), (u32, CostumeBodyid), (u32, CostumeHeadid),
             (u32, CostumeFaceid), (u32, CostumeBackid), (u32, LiveAppealId), (u32, SpecialAppealId),
             (List<u32>, SkillIdList));

    u32 GetParam(PARAM_TYPE type) const { return SelectParam(type, Vocal, Dance, Style); }
};
using InitialMstListExtensions = MstListExtensions<InitialMst>;
using InitialTable = MasterTable<InitialMst>;

} // namespace kelm
