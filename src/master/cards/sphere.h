#pragma once

#include "core/enums/panel_type.h"
#include "core/enums/param_type.h"
#include "master/table.h"

namespace kelm {

/// The shape of a growth board. A panel's children are drawn right, above and below; the root has parent 0.
KELM_TABLE(IdolSphere, "idol_sphere", (u32, SphereId), (u32, PanelId), (List<u32>, ChildPid),
           (u32, ParentPid));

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
    KELM_ROW(SpherePanelMst, "sphere_panel", (u32, PanelId), (u32, SphereId), (PANEL_TYPE, PanelType),
             (u32, ReleaseCoin), (u32, ReleaseLevel), (u32, ReleaseChanceRank),
             (List<u32>, ReleaseItemIdList), (List<u32>, ReleaseItemNumberList), (u32, ReleaseDear),
             (u32, ReleaseAwake), (u32, ReleaseVocalStar), (u32, ReleaseDanceStar), (u32, ReleaseStyleStar),
             (List<u32>, ReleasePanelIdList), (u32, GrowVocal), (u32, GrowDance), (u32, GrowStyle),
             (u32, ChangeSkillId), (u32, ChangedSkillId), (u32, SkillLevelUp), (u32, ChangedAppeal),
             (u32, GetSkillId), (u32, GetMasterSkillId), (u32, GrowMaxLevel), (u32, AddAbilitySlot),
             (u32, GrowPositionLevel), (u32, ReleaseProducerLevel));

    bool IsGrowParam() const;
    /// 0 unless the panel raises a parameter.
    u32 GrowParam() const;
    u32 GetNeedStar(PARAM_TYPE starType) const {
        return SelectParam(starType, ReleaseVocalStar, ReleaseDanceStar, ReleaseStyleStar);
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
KELM_TABLE(SphereAppealChange, "sphere_appeal_change", (u32, OrgSameKindId), (u32, ChangedSameKindId));

} // namespace kelm
