/*
 * Maps sphere panel types to their icon sprites and answers questions about single panels. The two
 * sprite functions complement each other: a type has either a base sprite or a text sprite here,
 * and an empty name stands for none. Everything is decided from the panel type alone, without
 * shared state.
 */
#include "master/cards/sphere.h"

#include "core/names/produce_atlas.h"

namespace kelm {

string_view PanelTypeExt::ToBaseSpriteName(PANEL_TYPE type) {
    using namespace ProduceAtlas;
    switch (type) {
    case PANEL_TYPE::VOCAL: return sphereicon_vocalup;
    case PANEL_TYPE::DANCE: return sphereicon_danceup;
    case PANEL_TYPE::STYLE: return sphereicon_styleup;
    case PANEL_TYPE::ABILITY_SLOT_ADD: return sphereicon_abilityslotadd;
    case PANEL_TYPE::CARD_LEVEL_MAX_UP: return sphereicon_levellimitup;
    case PANEL_TYPE::LIVE_APPEAR_CHANGE: return sphereicon_liveappealchange;
    case PANEL_TYPE::LIVE_APPEAR_SELECT: return sphereicon_liveappealselect;
    case PANEL_TYPE::POSITION_LEVEL_UP: return sphereicon_positionlevelup;
    case PANEL_TYPE::SPECIAL_APPEAL_CHANGE: return sphereicon_specialappealchange;
    case PANEL_TYPE::AWAKE: return sphereicon_awakening;
    default: return "";
    }
}

// The types with a text sprite are the same five that IsSkillRelated accepts, so a new skill panel
// type has to be added in both places.
string_view PanelTypeExt::ToTextSpriteName(PANEL_TYPE type) {
    using namespace ProduceAtlas;
    switch (type) {
    case PANEL_TYPE::CENTER_SKILL_GET:
    case PANEL_TYPE::MASTER_SKILL_GET:
    case PANEL_TYPE::SKILL_GET: return sphereicontext_get;
    case PANEL_TYPE::CENTER_SKILL_LEVEL_UP: return sphereicontext_centerskilllevelup;
    case PANEL_TYPE::SKILL_LEVEL_UP: return sphereicontext_lvup;
    default: return "";
    }
}

bool IsSkillRelated(PANEL_TYPE type) {
    using enum PANEL_TYPE;
    return type == SKILL_GET || type == SKILL_LEVEL_UP || type == CENTER_SKILL_GET ||
           type == CENTER_SKILL_LEVEL_UP || type == MASTER_SKILL_GET;
}

// Tests the type only; a panel can pass and still have a growth of 0.
bool SpherePanelMst::IsGrowParam() const {
    return PanelType() == PANEL_TYPE::VOCAL || PanelType() == PANEL_TYPE::DANCE ||
           PanelType() == PANEL_TYPE::STYLE;
}

// Reads just the column that matches the type: a DANCE panel with GrowVocal 30 and GrowDance 50
// yields 50.
u32 SpherePanelMst::GrowParam() const {
    switch (PanelType()) {
    case PANEL_TYPE::VOCAL: return GrowVocal();
    case PANEL_TYPE::DANCE: return GrowDance();
    case PANEL_TYPE::STYLE: return GrowStyle();
    default: return 0;
    }
}

// Both ids must match, so a panel id may recur in different spheres. The first match in list order
// wins, and no match gives an empty pointer. Entries are dereferenced directly, so the list must
// not hold empty ones.
Ptr<SpherePanelMst> SpherePanelExtensions::FindAtPanelIdAndSphereId(const List<Ptr<SpherePanelMst>>& list,
                                                                    u32 panelId, u32 sphereId) {
    for (const Ptr<SpherePanelMst>& row : list)
        if (row->PanelId() == panelId && row->SphereId() == sphereId) return row;
    return {};
}

} // namespace kelm
