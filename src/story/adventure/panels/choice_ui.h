#pragma once

#include "content/story/script_format.h"
#include "ui/buttons/button_event.h"

namespace kelm {
class Grid;
}

namespace kelm::adventure {

/// The indices of the choices taken in one story, in order.
class ChoicResultData {
public:
    void SetSelectId(int index) { m_selectChoiceId.push_back(index); }
    const List<int>& SelectChoiceId() const { return m_selectChoiceId; }
    /// -1 past the end.
    int GetSelectChoicId(int position) const {
        return m_selectChoiceId.HasIndex(position) ? m_selectChoiceId[position] : -1;
    }
    void Clear() { m_selectChoiceId.clear(); }

private:
    List<int> m_selectChoiceId;
};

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
