#pragma once

#include "ui/buttons/button_event.h"

namespace kelm {

class ISortData;
class Sprite;

/// A button above a list, which is of no use while the list is empty.
class ListHeaderButton : public UIButtonEvent {
public:
    using UIButtonEvent::SetGrayOut;
    template <class T>
    void SetGrayOut(const List<T>& items) {
        SetGrayOut(items.empty());
    }
};

/// Opens a list's sort dialog, and tells whether a filter is in force.
class SortButtonUI : public ListHeaderButton {
public:
    void SetDisp(bool isFilter);
    void SetDisp(const ISortData& data);

private:
    /// In place of the usual wording while nothing is filtered.
    string m_defaultText;

    KELM_MORE_FIELDS(UIButtonEvent, m_defaultText)
};

/// Flips a list's order, and shows which is in force.
class AscButtonUI : public ListHeaderButton {
public:
    void SetDisp(bool isDesc);
    void SetDisp(const ISortData& data);

private:
    Ref<Sprite> m_iconUI;

    KELM_MORE_FIELDS(UIButtonEvent, m_iconUI)
};

} // namespace kelm
