#include "ui/popups/popup.h"

namespace kelm {

void Popup::Close(Action<> onClosed) {
    if (m_uiDialog->IsOpen()) m_uiDialog->Closer(std::move(onClosed))();
}

void Popup::Show(const Action<>& onDismiss) {
    m_uiDialog->Open();
    m_uiDialog->SetBackEvent(onDismiss);
    m_fadeUI->mReleased = onDismiss;
    if (m_closeButtonUI) m_closeButtonUI->mReleased = onDismiss;
}

void PagedPopup::SetPageCount(size_t count) {
    m_leftArrowUI->SetActive(count > 1);
    m_rightArrowUI->SetActive(count > 1);
    m_leftArrowUI->mReleased = Weak(this, [this] { Paging(-1); });
    m_rightArrowUI->mReleased = Weak(this, [this] { Paging(1); });
}

} // namespace kelm
