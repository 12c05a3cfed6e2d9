/*
 * Shows the totals of a chosen set of costumes on labels and fills a scrolling list with their
 * skills. A release or hold on an icon passes from the cell to the list and from there, with the
 * skill, to the action set through TotalInfoUI.
 */
#include "cards/costume_edit/total_info.h"

#include "core/sequence.h"
#include "master/texts/system_text.h"
#include "platform/widgets/label.h"
#include "ui/icons/skill_icon.h"
#include "ui/text/label_ext.h"

namespace kelm::costume_edit {

KELM_COMPONENT(SkillItemUI)
KELM_COMPONENT(SkillListUI)
KELM_COMPONENT(TotalInfoUI)

void SkillItemUI::OnCreateCell() {
    m_skillIconUI->mReleasedOrHold(Weak(this, [this] {
        if (mReleasedOrHold) mReleasedOrHold();
    }));
}

void SkillItemUI::SetDisp(const Ptr<SkillMst>& mst) {
    m_mst = mst;
    m_skillIconUI->SetActive(bool(mst));
    if (mst) m_skillIconUI->SetDisp(mst);
}

void SkillListUI::OnInitializedItem(const Ref<SkillItemUI>& cell, int, const Ptr<SkillMst>& mst) {
    // Each cell's action captures its own skill, but the list's action is looked up only on
    // release, so it may be set after the cells are made.
    cell->mReleasedOrHold = Weak(this, [this, mst] {
        if (mReleasedOrHold) mReleasedOrHold(mst);
    });
}

PtrList<SkillMst> CostumeSkillList(const PtrList<CostumeData>& chosen) {
    PtrList<SkillMst> skills;
    for (const Ptr<CostumeData>& costume : NotNull(chosen))
        for (const Ptr<SkillMst>& skill : costume->SkillMstList())
            if (skill && skill->SkillId() != 0) skills.push_back(skill);
    return skills;
}

void TotalInfoUI::SetDisp(const CardData& card, const PtrList<CostumeData>& chosen) {
    // The parameters are the same whatever she wears; what the chosen costumes add stands beside them.
    const struct {
        PARAM_TYPE type;
        Ref<Label> param, bonus;
    } rows[] = {{PARAM_TYPE::VOCAL, m_vocalLabelUI, m_vocalCostumeLabelUI},
                {PARAM_TYPE::DANCE, m_danceLabelUI, m_danceCostumeLabelUI},
                {PARAM_TYPE::STYLE, m_styleLabelUI, m_styleCostumeLabelUI}};
    for (const auto& row : rows) {
        row.param->SetText(std::to_string(card.GetParam(row.type, chosen)));
        const u32 bonus = card.GetCostumeParam(row.type, chosen);
        row.bonus->SetActive(bonus != 0);
        row.bonus->SetText(SYSTEM_TEXT_ID::COSTUME_EDIT_COSTUME_PARAM, bonus);
    }
    const PtrList<SkillMst> skills = CostumeSkillList(chosen);
    // Raised before the call, because a completion that ran inside it would otherwise be
    // overwritten and leave the flag true.
    m_isCreating = true;
    m_skillListUI->ClearAndCreate(skills, Weak(this, [this] { m_isCreating = false; }));
    m_emptySkillLabelUI->SetActive(skills.empty());
}

} // namespace kelm::costume_edit
