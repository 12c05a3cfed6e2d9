#pragma once

#include "core/enums/panel_type.h"
#include "core/enums/param_type.h"
#include "master/table.h"

namespace kelm {

/// The shape of a growth board. A panel's children are drawn right, above and below; the root has parent 0.
KELM_TABLE(IdolSphere, "idol_sphere", (u32, SphereId, sphereId), (u32, PanelId, panelId),
           (List<u32>, ChildPid, childPid), (u32, ParentPid, parentPid));

namespace PanelTypeExt {
/// The picture of a panel of this kind; empty for a kind that shows a skill icon instead.
string_view ToBaseSpriteName(PANEL_TYPE type);
/// The caption over a panel that shows a skill icon; empty for the other kinds.
string_view ToTextSpriteName(PANEL_TYPE type);
} // namespace PanelTypeExt
/// Whether a panel of this kind shows a skill icon and offers a skill's detail.
bool IsSkillRelated(PANEL_TYPE type);

/// What one panel of a board costs and grants. A condition of 0 is no condition. Panel ids repeat between
/// boards.
struct SpherePanelMst {
    KELM_ROW(SpherePanelMst, "sphere_panel", (u32, PanelId, panelId), (u32, SphereId, sphereId),
             (PANEL_TYPE, PanelType, panelType), (u32, ReleaseCoin, releaseCoin),
             (u32, ReleaseLevel, releaseLevel), (u32, ReleaseChanceRank, releaseChanceRank),
             (List<u32>, ReleaseItemIdList, releaseItemIdList),
             (List<u32>, ReleaseItemNumberList, releaseItemNumberList), (u32, ReleaseDear, releaseDear),
             (u32, ReleaseAwake, releaseAwake), (u32, ReleaseVocalStar, releaseVocalStar),
             (u32, ReleaseDanceStar, releaseDanceStar), (u32, ReleaseStyleStar, releaseStyleStar),
             (List<u32>, ReleasePanelIdList, releasePanelIdList), (u32, GrowVocal, growVocal),
             (u32, GrowDance, growDance), (u32, GrowStyle, growStyle), (u32, ChangeSkillId, changeSkillId),
             (u32, ChangedSkillId, changedSkillId), (u32, SkillLevelUp, skillLevelUp),
             (u32, ChangedAppeal, changedAppeal), (u32, GetSkillId, getSkillId),
             (u32, GetMasterSkillId, getMasterSkillId), (u32, GrowMaxLevel, growMaxLevel),
             (u32, AddAbilitySlot, addAbilitySlot), (u32, GrowPositionLevel, growPositionLevel),
             (u32, ReleaseProducerLevel, releaseProducerLevel));

    bool IsGrowParam() const;
    /// 0 unless the panel raises a parameter.
    u32 GrowParam() const;
    u32 GetNeedStar(PARAM_TYPE starType) const {
        return SelectParam(starType, ReleaseVocalStar(), ReleaseDanceStar(), ReleaseStyleStar());
    }
};
using SpherePanelMstListExtensions = MstListExtensions<SpherePanelMst>;
using SpherePanelTable = MasterTable<SpherePanelMst>;

// The panel's description for a card is in userdata/cards/sphere_panel_text.h, beside the card.
namespace SpherePanelExtensions {
/// The first row of `list`, in its order, of that panel on that board; null when none is.
Ptr<SpherePanelMst> FindAtPanelIdAndSphereId(const List<Ptr<SpherePanelMst>>& list, u32 panelId,
                                             u32 sphereId);
} // namespace SpherePanelExtensions

/// Which kind of appeal the server changes into which.
KELM_TABLE(SphereAppealChange, "sphere_appeal_change", (u32, OrgSameKindId, orgSameKindId),
           (u32, ChangedSameKindId, changedSameKindId));

} // namespace kelm
