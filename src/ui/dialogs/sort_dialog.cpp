/*
 * Wires the shared frame in two steps, WireFrame before WatchAllClear, and keeps the all button's
 * label in step with its state.
 */
#include "ui/dialogs/sort_dialog.h"

#include "master/texts/bool_string.h"

namespace kelm {

void SortDialogFrame::WireFrame(Action<> onDecide) {
    // On a reopening the previous handler is still attached; a change to false with callback would
    // tick every filter over the selection just loaded.
    m_isAllClear.SetValueWithoutCallback(false);
    const Action<> close = m_uiDialog->Closer();
    m_uiDialog->SetBackEvent(close);
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = close;
    m_decideButtonUI->mReleased = std::move(onDecide);
    if (m_allButtonUI) m_allButtonUI->mReleased = Weak(this, [this] { m_isAllClear.Not(); });
}

void SortDialogFrame::WatchAllClear(Action<bool> onAllClear) {
    m_isAllClear.mChanged = Weak(this, [this, onAllClear] {
        onAllClear(m_isAllClear.Value());
        UpdateDisp();
    });
    UpdateDisp();
}

void SortDialogFrame::UpdateDisp() {
    if (m_allButtonUI) m_allButtonUI->SetText(ToFilterAllClearMessage(m_isAllClear.Value()));
}

} // namespace kelm
