#include "master/cards/sphere.h"

#include "core/names/produce_atlas.h"
#include "master/cards/master_skill.h"
#include "master/cards/skill.h"
#include "master/texts/system_text.h"

namespace kelm {

string_view ToBaseSpriteName(PANEL_TYPE type) {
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

string_view ToTextSpriteName(PANEL_TYPE type) {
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

bool SpherePanelMst::IsGrowParam() const {
    return PanelType == PANEL_TYPE::VOCAL || PanelType == PANEL_TYPE::DANCE || PanelType == PANEL_TYPE::STYLE;
}

u32 SpherePanelMst::GrowParam() const {
    switch (PanelType) {
    case PANEL_TYPE::VOCAL: return GrowVocal;
    case PANEL_TYPE::DANCE: return GrowDance;
    case PANEL_TYPE::STYLE: return GrowStyle;
    default: return 0;
    }
}

string SpherePanelMst::GetDetailMessage(const SphereCardNames& card) const {
    using enum PANEL_TYPE;
    using Text = SYSTEM_TEXT_ID;
    const string missingRow = "Master data error";
    auto gained = SkillTable::FindAtSkillId(GetSkillId);
    auto from = SkillTable::FindAtSkillId(ChangeSkillId);
    auto to = SkillTable::FindAtSkillId(ChangedSkillId);
    auto masterSkill = MasterSkillTable::FindAtMasterSkillId(GetMasterSkillId);

    switch (PanelType) {
    case VOCAL: return FormatWith(Text::IDOL_SPHERE_DETAIL_VOCAL, GrowVocal);
    case DANCE: return FormatWith(Text::IDOL_SPHERE_DETAIL_DANCE, GrowDance);
    case STYLE: return FormatWith(Text::IDOL_SPHERE_DETAIL_STYLE, GrowStyle);
    case ABILITY_SLOT_ADD: return FormatWith(Text::IDOL_SPHERE_DETAIL_ABILITY_SLOT_ADD, AddAbilitySlot);
    case CENTER_SKILL_GET:
        return gained ? FormatWith(Text::IDOL_SPHERE_DETAIL_CENTER_SKILL_GET, gained->SkillName) : missingRow;
    case CENTER_SKILL_LEVEL_UP:
        return FormatWith(Text::IDOL_SPHERE_DETAIL_CENTER_SKILL_LEVEL_UP, card.centerSkill, SkillLevelUp);
    case CARD_LEVEL_MAX_UP: return FormatWith(Text::IDOL_SPHERE_DETAIL_CARD_LEVEL_MAX_UP, GrowMaxLevel);
    case LIVE_APPEAR_CHANGE: return FormatWith(Text::IDOL_SPHERE_DETAIL_LIVE_APPEAR_CHANGE, card.liveAppeal);
    case LIVE_APPEAR_SELECT:
        return FormatWith(Text::IDOL_SPHERE_DETAIL_LIVE_APPEAR_SELECT, card.liveAppealBeforeRelease);
    case MASTER_SKILL_GET:
        if (!masterSkill) return missingRow;
        return FormatWith(Text::IDOL_SPHERE_DETAIL_MASTER_SKILL_GET, masterSkill->MasterSkillName);
    case POSITION_LEVEL_UP: return FormatWith(Text::IDOL_SPHERE_DETAIL_POSITION_LEVEL_UP, GrowPositionLevel);
    case SKILL_CHANGE:
        if (!from || !to) return missingRow;
        return FormatWith(Text::IDOL_SPHERE_DETAIL_SKILL_CHANGE, from->SkillName, to->SkillName);
    case SKILL_GET:
        return gained ? FormatWith(Text::IDOL_SPHERE_DETAIL_SKILL_GET, gained->SkillName) : missingRow;
    case SKILL_LEVEL_UP:
        if (!from) return missingRow;
        return FormatWith(Text::IDOL_SPHERE_DETAIL_SKILL_LEVEL_UP, from->SkillName, SkillLevelUp);
    case SPECIAL_APPEAL_CHANGE:
        return FormatWith(Text::IDOL_SPHERE_DETAIL_SPECIAL_APPEAL_CHANGE, card.specialAppeal);
    case AWAKE: return ToText(Text::IDOL_SPHERE_DETAIL_AWAKE);
    }
    return "";
}

Ptr<SpherePanelMst> SpherePanelTable::FindAtPanelIdAndSphereId(u32 panelId, u32 sphereId) {
    return FindIf(
        [&](const SpherePanelMst& row) { return row.PanelId == panelId && row.SphereId == sphereId; });
}

} // namespace kelm
