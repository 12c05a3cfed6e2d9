#pragma once

#include "ui/lists/simple_scroll.h"

namespace kelm {

class Sprite;
class TitleData;
class UIButtonEvent;
class UITitleIcon;

namespace producer_info {

/// One title on the favourite idol's plate, on the chosen base when it is the list's chosen title.
class TitleItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<TitleData>> {
public:
    Action<> mReleasedChangeButtonUI, mReleasedConditionButtonUI;

    void SetSelectedTitleData(const Ptr<TitleData>& title) { m_selectedTitleData = title; }
    void SetDisp(const Ptr<TitleData>& title) override {
        m_data = title;
        UpdateDisp();
    }
    void UpdateDisp() override;

private:
    void OnCreateCell() override;

    Ref<Sprite> m_baseSpriteUI;
    Ref<UITitleIcon> m_titleIconUI;
    Ref<UIButtonEvent> m_changeButtonUI, m_conditionButtonUI;
    Ptr<TitleData> m_data, m_selectedTitleData;
    /// The base of the selected title's cell, and of the others.
    string m_selectedBaseSpriteName, m_unselectedBaseSpriteName;

    KELM_MORE_FIELDS(ScrollItemBehaviour, m_baseSpriteUI, m_titleIconUI, m_changeButtonUI,
                     m_conditionButtonUI, m_selectedBaseSpriteName, m_unselectedBaseSpriteName)
};

class TitleScrollUI : public MultilineScrollUI<TitleItemUI> {};
/// The player's titles, each with a button to wear it and one to read how it is earned. No screen shows it
/// yet: the title edit has a list of its own.
class TitleListUI : public UISimpleScrollBase<TitleItemUI, Ptr<TitleData>, TitleScrollUI> {
public:
    Action<Ptr<TitleData>> mReleasedChangeButtonUI, mReleasedConditionButtonUI;

    /// Redraws the cells in use.
    void SetSelectedTitleData(const Ptr<TitleData>& title);

private:
    void OnInitializedItem(const Ref<TitleItemUI>& cell, int, const Ptr<TitleData>& title) override;

    Ptr<TitleData> m_selectedTitleData;
};

} // namespace producer_info
} // namespace kelm
