/*
 * Shows the dialog and points both buttons at the latest caller's callback, replacing what an
 * earlier Open had set.
 */
#include "menus/event/select_coop_live_ui.h"

#include "ui/buttons/button_event.h"

namespace kelm::event {

KELM_COMPONENT(SelectCoopLiveUI)

void SelectCoopLiveUI::Open(Action<bool> onSelected) {
    Show();
    m_createButtonUI->mReleased = [onSelected] { onSelected(true); };
    m_searchButtonUI->mReleased = [onSelected] { onSelected(false); };
}

} // namespace kelm::event
