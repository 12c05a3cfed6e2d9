/*
 * Gives the ways of dismissing a popup one common action, and a paged popup its two arrows.
 */
#include "ui/popups/popup.h"

#include "ui/buttons/button_lock.h"

namespace kelm {

void Popup::Close(Action<> onClosed) {
    // `Closer` only builds the action, and the trailing call runs it. If the popup is not open,
    // `onClosed` is dropped without being called.
    if (m_uiDialog->IsOpen()) m_uiDialog->Closer(std::move(onClosed))();
}

void Popup::Show(const Action<>& onDismiss, Action<> onOpened) {
    m_uiDialog->Open(std::move(onOpened));
    SetDismiss(onDismiss);
}

void Popup::SetDismiss(const Action<>& onDismiss) {
    m_uiDialog->SetBackEvent(onDismiss);
    m_fadeUI->mReleased = onDismiss;
    // The layout may have no close button; the back key and the backdrop are already wired by now.
    if (!m_closeButtonUI) return;
    m_closeButtonUI->mReleased = onDismiss;
    // A close button that does nothing takes no tap, as in a tutorial that keeps the popup open.
    SetLocked(m_closeButtonUI, !onDismiss);
}

void Popup::SetDismissColliderEnabled(bool enabled) {
    m_fadeUI->SetColliderEnabled(enabled);
    if (m_closeButtonUI) m_closeButtonUI->SetColliderEnabled(enabled);
}

void PagedPopup::SetPageCount(size_t count) {
    m_arrowBaseUI->SetActive(count > 1);
    m_leftArrowUI->SetActive(count > 1);
    m_rightArrowUI->SetActive(count > 1);
    // The arrows only pass on a direction; the derived class picks the entry and draws it.
    m_leftArrowUI->mReleased = Weak(this, [this] { Paging(-1); });
    m_rightArrowUI->mReleased = Weak(this, [this] { Paging(1); });
}

} // namespace kelm
