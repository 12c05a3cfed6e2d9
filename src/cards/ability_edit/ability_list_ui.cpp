/*
 * Draws the rows of the ability list and marks the chosen ones. The list widget owns the selection
 * and each row keeps a pointer to it, so a new selection shows as soon as the rows are redrawn.
 */
#include "cards/ability_edit/ability_list_ui.h"

#include "core/list_helpers.h"
#include "master/texts/bool_string.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/icons/skill_icon.h"

namespace kelm::ability_edit {

KELM_COMPONENT(AbilityItemUI)

void AbilityItemUI::SetDisp(const Ptr<AbilityData>& data) {
    m_data = data;
    UpdateDisp();
}

void AbilityItemUI::UpdateDisp() {
    SetIsValid(m_data && m_data->Id() != 0);
    if (!m_data || m_data->Id() == 0) return;
    m_abilityIconUI->SetDisp(m_data);
    m_abilityIconUI->SetLevelActive(true);
    m_nameLabelUI->SetText(m_data->AbilityName());
    m_detailLabelUI->SetText(m_data->AbilityDetail());
    const u32 id = m_data->Id();
    // Compared by id, so a different object for the same ability still counts as chosen.
    const bool isChosen = m_selectedAbilityList &&
                          Any(*m_selectedAbilityList,
                              [id](const Ptr<AbilityData>& chosen) { return chosen && chosen->Id() == id; });
    m_selectedUI->SetActive(isChosen);
    if (m_canSet) m_baseUI->GetComponent<Sprite>()->SetSpriteName(ToAbilityBase(isChosen));
}

KELM_COMPONENT(AbilityListUI)

void AbilityListUI::OnInitializedItem(const Ref<AbilityItemUI>& cell, int index,
                                      const Ptr<AbilityData>& data) {
    TapRowListUI<AbilityItemUI, Ptr<AbilityData>, AbilityScrollUI>::OnInitializedItem(cell, index, data);
    // The member's address stays the same when a new selection is assigned to it, so the pointer
    // remains good for as long as the list widget lives.
    cell->SetSelectedAbilityList(&m_selectedAbilityList);
}

} // namespace kelm::ability_edit
