#pragma once

#include "content/story/script_format.h"
#include "core/scene/cachable_behaviour.h"
#include "ui/buttons/button_event.h"

namespace kelm {
class Grid;
class Label;
class Widget;
} // namespace kelm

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

/// One choice: its text, and the label that it leads to.
class ChoiceButtonUI : public Component {
public:
    /// Given the label when the button is released.
    Action<string> mOnClicked;

    void SetData(const string& setting, char separator = ':') { SetData(Choice(setting, separator)); }
    void SetData(const Choice& choice);
    void OnClicked() { mOnClicked(m_label); }

private:
    void OnCreate() override;

    Ref<UIButtonEvent> m_buttonUI;
    Ref<Label> m_textUI;
    string m_label;
    KELM_FIELDS(m_buttonUI, m_textUI)
};

/// Offers as many choices as it has buttons, and reports one of them, once a showing.
class ChoiceUI : public CachableBehaviour {
public:
    /// Binds the buttons, and hides.
    void Init();
    /// `onSelected` is given the index and the label.
    void Show(const List<Choice>& choices, Action<int, string> onSelected);
    /// Reports nothing after the first report of a showing.
    void OnSelect(int index, const string& label);
    /// As a tap on that button, or on the first if there is no such choice.
    void SelectChoice(int index);

private:
    /// The panel and its dimming layer together.
    void SetShown(bool isShown);

    Ref<Grid> m_uiGrid;
    /// Dims the story behind the choices.
    Ref<Widget> m_filter;
    List<Ref<ChoiceButtonUI>> m_choiceButtonUIList;
    bool m_isSelected = true;
    Action<int, string> OnSelected;
    KELM_FIELDS(m_uiGrid, m_filter, m_choiceButtonUIList)
};

} // namespace kelm::adventure
