#include "story/adventure/panels/choice_ui.h"

#include "platform/widgets/grid.h"

namespace kelm::adventure {

KELM_COMPONENT(ChoiceUI)

void ChoiceUI::Show(List<Choice> choices, Action<int, string> onSelected) {
    m_choices = std::move(choices);
    m_onSelected = std::move(onSelected);
    SetActive(true);
    for (int i = 0; i < m_buttons.Count(); ++i) {
        m_buttons[i]->SetActive(m_choices.HasIndex(i));
        if (m_choices.HasIndex(i)) m_buttons[i]->SetText(m_choices[i].text);
        m_buttons[i]->mReleased = Weak(this, [this, i] { SelectChoice(i); });
    }
    m_uiGrid->Reposition();
}

void ChoiceUI::SelectChoice(int index) {
    const Action<int, string> onSelected = m_onSelected.Take();
    if (!onSelected) return;
    Hide();
    const int taken = m_choices.HasIndex(index) ? index : 0;
    onSelected(taken, m_choices[taken].label);
}

void ChoiceUI::Hide() {
    m_onSelected = {};
    SetActive(false);
}

} // namespace kelm::adventure
