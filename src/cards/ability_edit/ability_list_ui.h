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
class AbilityItemUI : public TapRowItemUI, public IUISimpleScrollItem<Ptr<AbilityData>> {
public:
    void SetSelectedAbilityList(const PtrList<AbilityData>* list) { m_selectedAbilityList = list; }
    void SetDisp(const Ptr<AbilityData>& data) override;
    void UpdateDisp() override;

private:
    Ref<UIAbilityIcon> m_abilityIconUI;
    Ref<Label> m_nameLabelUI, m_detailLabelUI;
    Ref<SceneNode> m_selectedUI;
    /// Where abilities are chosen, a chosen row's base differs from the others; a list that only shows them
    /// (an idol's learnt ones) keeps the base of its layout.
    bool m_canSet = true;
    Ptr<AbilityData> m_data;
    const PtrList<AbilityData>* m_selectedAbilityList = nullptr;
    KELM_MORE_FIELDS(TapRowItemUI, m_abilityIconUI, m_nameLabelUI, m_detailLabelUI, m_selectedUI, m_canSet)
};

class AbilityScrollUI : public MultilineScrollUI<AbilityItemUI> {};
/// The abilities that may be set, or that an idol has learnt.
class AbilityListUI : public TapRowListUI<AbilityItemUI, Ptr<AbilityData>, AbilityScrollUI> {
public:
    /// The abilities that the edited card holds, which the rows mark from then on.
    void SetSelectedAbilityList(PtrList<AbilityData> list) { m_selectedAbilityList = std::move(list); }

protected:
    void OnInitializedItem(const Ref<AbilityItemUI>& cell, int index, const Ptr<AbilityData>& data) override;

private:
    PtrList<AbilityData> m_selectedAbilityList;
};

} // namespace kelm::ability_edit
