/*
 * Turns one sphere panel into its detail text by choosing a template on the panel's kind and
 * filling it in. Amounts come from the panel, names from the skill tables or from the cards.
 * Missing rows are treated in two ways: a skill named by the panel gives the error text, while one
 * read from a card falls back to an empty name or row.
 */
#include "userdata/cards/sphere_panel_text.h"

#include "master/cards/master_skill.h"
#include "master/cards/skill.h"
#include "master/live/live_appeal.h"
#include "master/texts/system_text.h"
#include "userdata/cards/card_data.h"

namespace kelm {

string SpherePanelExtensions::GetDetailMessage(const SpherePanelMst& panel, const CardData& cardData,
                                               const CardData& oldCardData) {
    using enum PANEL_TYPE;
    using Text = SYSTEM_TEXT_ID;
    const string missingRow = "Master data error";
    // The four lookups run for every kind of panel, so a null result means nothing by itself; it
    // matters only in the cases that read it.
    auto gained = SkillTable::FindAtSkillId(panel.GetSkillId());
    auto from = SkillTable::FindAtSkillId(panel.ChangeSkillId());
    auto to = SkillTable::FindAtSkillId(panel.ChangedSkillId());
    auto masterSkill = MasterSkillTable::FindAtMasterSkillId(panel.GetMasterSkillId());

    switch (panel.PanelType()) {
    case VOCAL: return FormatWith(Text::IDOL_SPHERE_DETAIL_VOCAL, panel.GrowVocal());
    case DANCE: return FormatWith(Text::IDOL_SPHERE_DETAIL_DANCE, panel.GrowDance());
    case STYLE: return FormatWith(Text::IDOL_SPHERE_DETAIL_STYLE, panel.GrowStyle());
    case ABILITY_SLOT_ADD:
        return FormatWith(Text::IDOL_SPHERE_DETAIL_ABILITY_SLOT_ADD, panel.AddAbilitySlot());
    case CENTER_SKILL_GET:
        return gained ? FormatWith(Text::IDOL_SPHERE_DETAIL_CENTER_SKILL_GET, gained->SkillName())
                      : missingRow;
    case CENTER_SKILL_LEVEL_UP: {
        // The name comes from the card, since the panel supplies only the number of levels. A card
        // without a center skill yields an empty name.
        const Ptr<SkillData> center = cardData.CenterSkillData();
        const string centerSkill = center ? center->SkillName() : "";
        return FormatWith(Text::IDOL_SPHERE_DETAIL_CENTER_SKILL_LEVEL_UP, centerSkill, panel.SkillLevelUp());
    }
    case CARD_LEVEL_MAX_UP:
        return FormatWith(Text::IDOL_SPHERE_DETAIL_CARD_LEVEL_MAX_UP, panel.GrowMaxLevel());
    // This text names the live appeal of the card as it is now, while LIVE_APPEAR_SELECT below
    // names the one from before. The order of the two card arguments therefore matters after a
    // release.
    case LIVE_APPEAR_CHANGE:
        return FormatWith(Text::IDOL_SPHERE_DETAIL_LIVE_APPEAR_CHANGE,
                          OrEmpty(cardData.LiveAppealMst()).LiveAppealName());
    case LIVE_APPEAR_SELECT:
        return FormatWith(Text::IDOL_SPHERE_DETAIL_LIVE_APPEAR_SELECT,
                          OrEmpty(oldCardData.LiveAppealMst()).LiveAppealName());
    case MASTER_SKILL_GET:
        if (!masterSkill) return missingRow;
        return FormatWith(Text::IDOL_SPHERE_DETAIL_MASTER_SKILL_GET, masterSkill->MasterSkillName());
    case POSITION_LEVEL_UP:
        return FormatWith(Text::IDOL_SPHERE_DETAIL_POSITION_LEVEL_UP, panel.GrowPositionLevel());
    case SKILL_CHANGE:
        if (!from || !to) return missingRow;
        return FormatWith(Text::IDOL_SPHERE_DETAIL_SKILL_CHANGE, from->SkillName(), to->SkillName());
    case SKILL_GET:
        return gained ? FormatWith(Text::IDOL_SPHERE_DETAIL_SKILL_GET, gained->SkillName()) : missingRow;
    // The skill to level is given by ChangeSkillId, not GetSkillId. If that row is named A and
    // SkillLevelUp is 2, the template receives A and 2.
    case SKILL_LEVEL_UP:
        if (!from) return missingRow;
        return FormatWith(Text::IDOL_SPHERE_DETAIL_SKILL_LEVEL_UP, from->SkillName(), panel.SkillLevelUp());
    case SPECIAL_APPEAL_CHANGE:
        return FormatWith(Text::IDOL_SPHERE_DETAIL_SPECIAL_APPEAL_CHANGE,
                          OrEmpty(cardData.SpecialAppealMst()).LiveAppealName());
    case AWAKE: return ToText(Text::IDOL_SPHERE_DETAIL_AWAKE);
    }
    return "";
}

} // namespace kelm
