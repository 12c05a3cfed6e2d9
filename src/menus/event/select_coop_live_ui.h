#pragma once

#include "ui/popups/popup.h"

namespace kelm::event {

/// Asks whether to open a room of a co-op event's live or to look for one that others have opened.
class SelectCoopLiveUI : public Popup {
public:
    /// Calls back with true for a new room and false for the search. The dialog stays open, so that it is
    /// there again when the player comes back.
    void Open(Action<bool> onSelected);

private:
    Ref<UIButtonEvent> m_createButtonUI;
    Ref<UIButtonEvent> m_searchButtonUI;
    KELM_MORE_FIELDS(Popup, m_createButtonUI, m_searchButtonUI)
};

} // namespace kelm::event
