/*
 * Fills a fixed row of buttons with the choices and passes the chosen index and label to the
 * callback of the current showing. A tap and `SelectChoice` take the same path through the button,
 * and `m_isSelected` lets one report through for each `Show`.
 */
#include "story/adventure/panels/choice_ui.h"

#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"

namespace kelm::adventure {

KELM_COMPONENT(ChoiceButtonUI)
KELM_COMPONENT(ChoiceUI)

void ChoiceButtonUI::OnCreate() {
    m_buttonUI->mReleased = Weak(this, &ChoiceButtonUI::OnClicked);
}

void ChoiceButtonUI::SetData(const Choice& choice) {
    m_textUI->SetText(choice.text);
    m_label = choice.label;
}

void ChoiceUI::Init() {
    for (int i = 0; i < m_choiceButtonUIList.Count(); ++i) {
        m_choiceButtonUIList[i]->mOnClicked = Weak(this, [this, i](const string& label) {
            OnSelect(i, label);
            SetShown(false);
        });
    }
    SetShown(false);
}

void ChoiceUI::Show(const List<Choice>& choices, Action<int, string> onSelected) {
    SetShown(true);
    OnSelected = std::move(onSelected);
    for (int i = 0; i < m_choiceButtonUIList.Count(); ++i) {
        m_choiceButtonUIList[i]->SetActive(choices.HasIndex(i));
        if (choices.HasIndex(i)) m_choiceButtonUIList[i]->SetData(choices[i]);
    }
    // Laid out after the buttons have been switched on or off.
    m_uiGrid->Reposition();
    m_isSelected = false;
}

void ChoiceUI::OnSelect(int index, const string& label) {
    // The first call sets the flag and goes on; a second tap finds it set and stops before the
    // callback, which has already been taken.
    if (std::exchange(m_isSelected, true)) return;
    OnSelected.Take()(index, label);
}

void ChoiceUI::SelectChoice(int index) {
    if (m_choiceButtonUIList.empty()) return;
    // The range checked is that of the buttons: with four of them, index 7 presses button 0.
    m_choiceButtonUIList[m_choiceButtonUIList.HasIndex(index) ? index : 0]->OnClicked();
}

void ChoiceUI::SetShown(bool isShown) {
    SetActive(isShown);
    m_filter->SetActive(isShown);
}

} // namespace kelm::adventure
