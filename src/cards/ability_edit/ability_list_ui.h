#pragma once

#include "ui/lists/tap_rows.h"
#include "userdata/cards/ability_data.h"

namespace kelm {
class Label;
class UIAbilityIcon;
} // namespace kelm

namespace kelm::ability_edit {

/// An ability's row: its icon, name and effect, marked while the edited card holds it. An empty entry (null)
/// pads the last line.
class AbilityItemUI : public TapRowItemUI {
public:
    void SetSelectedAbilityList(const PtrList<AbilityData>* selected) { m_selected = selected; }
    void SetDisp(const Ptr<AbilityData>& data);
    void UpdateDisp();

private:
    Ref<UIAbilityIcon> m_abilityIconUI;
    Ref<Label> m_nameLabelUI, m_detailLabelUI;
    Ref<SceneNode> m_selectedUI;
    Ptr<AbilityData> m_data;
    const PtrList<AbilityData>* m_selected = nullptr;
    KELM_MORE_FIELDS(TapRowItemUI, m_abilityIconUI, m_nameLabelUI, m_detailLabelUI, m_selectedUI)
};

/// The abilities that may be set, or that an idol has learnt.
class AbilityListUI : public TapRowListUI<AbilityItemUI, Ptr<AbilityData>> {
public:
    /// The abilities that the edited card holds, which the rows mark from then on.
    void SetSelectedAbilityList(PtrList<AbilityData> list) { m_selectedAbilityList = std::move(list); }

protected:
    void OnInitializedItem(const Ref<AbilityItemUI>& cell, int index, const Ptr<AbilityData>& data) override;

private:
    PtrList<AbilityData> m_selectedAbilityList;
};

} // namespace kelm::ability_edit
