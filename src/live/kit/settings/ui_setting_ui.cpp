/*
 * Opens the display-type dialog at the current type; the back event, the fade and the close button
 * merely close it, while the decide button also passes the selected type to the callback.
 */
#include "live/kit/settings/ui_setting_ui.h"

#include "ui/dialogs/dialog.h"

namespace kelm {

KELM_COMPONENT(UiSettingUI)

void UiSettingUI::Open(FreeLiveUiType current, Action<FreeLiveUiType> onCompleted) {
    m_uiDialog->Open();
    m_checkListUI.InitSelectedType(current);
    m_uiDialog->SetBackEvent(m_uiDialog->Closer());
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = m_uiDialog->Closer();
    m_decideButtonUI->mReleased =
        m_uiDialog->Closer(Weak(this, [this, onCompleted] { onCompleted(m_checkListUI.SelectedType()); }));
}

} // namespace kelm
