/*
 * Wires the pause dialog's two buttons to callbacks that its owner sets, and fills in both texts
 * at each opening.
 */
#include "live/timing_adjust/pause_dialog_ui.h"

#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/text/label_ext.h"

namespace kelm::timing_adjust {

KELM_COMPONENT(PauseDialogUI)

void PauseDialogUI::OnCreate() {
    // No calls back through the dialog's `Closer`; Yes calls back directly, so its handler decides
    // what becomes of the dialog.
    m_noButtonUI->mReleased = m_uiDialog->Closer(Weak(this, [this] { mReleasedNoButtonUI(); }));
    m_yesButtonUI->mReleased = Weak(this, [this] { mReleasedYesButtonUI(); });
}

void PauseDialogUI::OnDestroy() {
    mReleasedNoButtonUI = mReleasedYesButtonUI = {};
}

void PauseDialogUI::Open() {
    m_uiDialog->Open();
    m_infoLabelUI->SetText(SYSTEM_TEXT_ID::TIMING_ADJUST_PAUSE_INFO);
    m_warningLabelUI->SetText(SYSTEM_TEXT_ID::TIMING_ADJUST_PAUSE_WARNING);
}

void PauseDialogUI::Close() {
    m_uiDialog->Close();
}

} // namespace kelm::timing_adjust
