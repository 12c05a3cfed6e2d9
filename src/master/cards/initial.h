#pragma once

#include "core/enums/param_type.h"
#include "master/table.h"

namespace kelm {

/// The state in which a card starts. A position level of 0 means that the card is not suited there.
struct InitialMst {
    KELM_ROW(InitialMst, "initial", (u32, CardId, cardId), (u32, Vocal, vocal), (u32, Dance, dance),
             (u32, Style, style), (u32, Ap, ap), (u32, PositionLevelC, positionLevelC),
             (u32, PositionLevelLf, positionLevelLf), (u32, PositionLevelRf, positionLevelRf),
             (u32, PositionLevelLs, positionLevelLs), (u32, PositionLevelRs, positionLevelRs),
             (u32, AbilitySlot, abilitySlot), (u32, CostumeBodyid, costumeBodyid),
             (u32, CostumeHeadid, costumeHeadid), (u32, CostumeFaceid, costumeFaceid),
             (u32, CostumeBackid, costumeBackid), (u32, LiveAppealId, liveAppealId),
             (u32, SpecialAppealId, specialAppealId), (List<u32>, SkillIdList, skillIdList));

    u32 GetParam(PARAM_TYPE type) const { return SelectParam(type, Vocal(), Dance(), Style()); }
};
using InitialMstListExtensions = MstListExtensions<InitialMst>;
using InitialTable = MasterTable<InitialMst>;

} // namespace kelm
