#pragma once

#include "content/story/script_format.h"
#include "ui/buttons/button_event.h"

namespace kelm {
class Grid;
}

namespace kelm::adventure {

/// Offers as many choices as it has buttons, and reports one of them.
class ChoiceUI : public Component {
public:
    /// `onSelected` is given the index and the label.
    void Show(List<Choice> choices, Action<int, string> onSelected);
    /// As a tap on that button, or on the first if there is no such choice.
    void SelectChoice(int index);
    /// Without a report.
    void Hide();

private:
    Ref<Grid> m_uiGrid;
    List<Ref<UIButtonEvent>> m_buttons;
    List<Choice> m_choices;
    Action<int, string> m_onSelected;
    KELM_FIELDS(m_uiGrid, m_buttons)
};

} // namespace kelm::adventure
