#include "ui/dialogs/sort_dialog.h"

#include "master/texts/bool_string.h"

namespace kelm {

void SortDialogFrame::OpenFrame(Action<> onDecide, Action<bool> onAllClear) {
    const Action<> close = m_uiDialog->Closer();
    m_uiDialog->SetBackEvent(close);
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = close;
    m_decideButtonUI->mReleased = std::move(onDecide);
    if (m_allButtonUI) {
        m_allButtonUI->mReleased = Weak(this, [this, onAllClear] {
            SetIsAllClear(!m_isAllClear);
            onAllClear(m_isAllClear);
        });
    }
    SetIsAllClear(false);
    m_uiDialog->Open();
}

void SortDialogFrame::SetIsAllClear(bool isAllClear) {
    m_isAllClear = isAllClear;
    if (m_allButtonUI) m_allButtonUI->SetText(ToFilterAllClearMessage(isAllClear));
}

} // namespace kelm
