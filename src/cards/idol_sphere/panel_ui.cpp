/*
 * Draws the face of a sphere panel in one of two looks: a skill's own frame and icon with a text
 * sprite, or a plain frame for its type with an optional growth number. SetDisp chooses the look
 * by panel type. Both looks share the same widgets and one face may show many panels in turn, so
 * each look also switches off what the other turned on.
 */
#include "cards/idol_sphere/panel_ui.h"

#include "master/cards/master_skill.h"
#include "master/cards/skill.h"
#include "platform/widgets/atlas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/text/label_ext.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/skill_data.h"

namespace kelm::idol_sphere {

KELM_COMPONENT(PanelUI)

namespace {

/// The frame and icon of the skill that a skill panel is about, or none.
optional<std::pair<string, string>> SkillSprites(const CardData& card, const SpherePanelMst& panel) {
    using enum PANEL_TYPE;
    if (panel.PanelType() == MASTER_SKILL_GET) {
        const Ptr<MasterSkillMst> row = MasterSkillTable::FindAtMasterSkillId(panel.GetMasterSkillId());
        if (!row) return std::nullopt;
        return std::pair(row->BaseSpriteName(), row->IconSpriteName());
    }
    // ChangeSkillId is the starting choice and stays for a skill level-up. The two kinds that
    // grant a skill replace it with GetSkillId, and a centre skill level-up takes the card's
    // current centre skill, or 0 without one.
    u32 skillId = panel.ChangeSkillId();
    if (panel.PanelType() == SKILL_GET || panel.PanelType() == CENTER_SKILL_GET) skillId = panel.GetSkillId();
    if (panel.PanelType() == CENTER_SKILL_LEVEL_UP) {
        const Ptr<SkillData> center = card.CenterSkillData();
        skillId = center ? center->SkillId() : 0;
    }
    const Ptr<SkillMst> row = SkillTable::FindAtSkillId(skillId);
    if (!row) return std::nullopt;
    return std::pair(row->BaseSpriteName(), row->IconSpriteName());
}

} // namespace

void PanelUI::SetDisp(const Ptr<CardData>& card, const SpherePanelMst& panel) {
    m_card = card;
    if (IsSkillRelated(panel.PanelType())) return ShowSkill(*card, panel);
    ShowKind(panel);
}

void PanelUI::ShowSkill(const CardData& card, const SpherePanelMst& panel) {
    m_textSpriteUI->SetActive(true);
    m_textSpriteUI->SetSpriteNameAndSnap(PanelTypeExt::ToTextSpriteName(panel.PanelType()));
    m_paramLabelUI->SetActive(false);
    const auto sprites = SkillSprites(card, panel);
    if (!sprites) return;
    // The atlas is set before the name because the other look leaves its own atlas on this sprite.
    m_baseSpriteUI->SetAtlas(m_itemAtlas);
    m_baseSpriteUI->SetSpriteNameOrEnabled(sprites->first);
    m_skillIconUI->SetActive(true);
    m_skillIconUI->SetSpriteName(sprites->second);
}

void PanelUI::ShowKind(const SpherePanelMst& panel) {
    m_baseSpriteUI->SetAtlas(m_produceAtlas);
    m_baseSpriteUI->SetSpriteNameOrEnabled(PanelTypeExt::ToBaseSpriteName(panel.PanelType()));
    m_textSpriteUI->SetActive(false);
    m_skillIconUI->SetActive(false);
    m_paramLabelUI->SetActive(panel.IsGrowParam());
    // The label is filled only for panels that raise a parameter; for the rest it is hidden.
    if (panel.IsGrowParam()) m_paramLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_PLUS, panel.GrowParam());
}

} // namespace kelm::idol_sphere
