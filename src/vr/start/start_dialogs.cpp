/*
 * Fills and wires the two dialogs that a VR lesson's start goes through: the ticket confirmation
 * and the choice of control mode. Each Open binds the buttons anew for the callback it is given,
 * so the same dialog can serve start after start. The confirmation closes itself on either answer,
 * whereas the mode dialog reports a choice and stays until its closer or Close is called.
 */
#include "vr/start/start_dialogs.h"

#include "master/texts/enum_string.h"
#include "master/vr/vr.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_item_data.h"
#include "vr/rig/sensor_manager.h"

namespace kelm::vr {

KELM_COMPONENT(LastConfirmUI)
KELM_COMPONENT(VrModeSelectUI)

void LastConfirmUI::Open(VR_MODE vrMode, Action<> onCompleted) {
    const Action<> close = m_uiDialog->Closer();
    m_uiDialog->SetBackEvent(close);
    m_noButtonUI->mReleased = close;
    m_yesButtonUI->mReleased = m_uiDialog->Closer(std::move(onCompleted));
    m_uiDialog->Open();

    // With 5 tickets and a cost of 2, the labels show 5 and 3. StartTask checks the count before
    // it opens this dialog, so the difference is not negative there.
    const i64 have = MngItemData::HaveVrTicketCount(), cost = GetUseTicket(vrMode);
    m_titleLabelUI->SetText(SYSTEM_TEXT_ID::FREE_LIVE_VR_TICKET_TITLE, ToText(vrMode));
    m_infoLabelUI->SetText(vrMode == VR_MODE::DANCE_LESSON
                               ? SYSTEM_TEXT_ID::FREE_LIVE_VR_TICKET_CHECK_DANCE
                               : SYSTEM_TEXT_ID::FREE_LIVE_VR_TICKET_CHECK_KARAOKE,
                           cost);
    m_beforeTicketUI->SetText(have);
    m_afterTicketUI->SetText(have - cost);
}

void VrModeSelectUI::Open(Action<VR_CONTROL_MODE> onCompleted) {
    // Kept in a member because the choice comes later, and possibly more than once while the
    // dialog stays open.
    m_onCompleted = std::move(onCompleted);
    const Action<> close = m_uiDialog->Closer();
    m_uiDialog->SetBackEvent(close);
    m_closeButtonUI->mReleased = close;
    m_vrButtonUI->mReleased = Weak(this, [this] { OnComplete(VR_CONTROL_MODE::NORMAL); });
    m_notVrButtonUI->mReleased = Weak(this, [this] { OnComplete(VR_CONTROL_MODE::GYRO_AND_SWIPE); });
    m_titleLabelUI->SetText(SYSTEM_TEXT_ID::VR_MODE_SELECT_TITLE);
    m_infoLabelUI->SetText(SYSTEM_TEXT_ID::VR_MODE_SELECT_INFO);
    m_uiDialog->Open();
}

void VrModeSelectUI::Close() {
    m_uiDialog->Close();
}

void VrModeSelectUI::OnComplete(VR_CONTROL_MODE mode) {
    const Action<> choose = Weak(this, [this, mode] {
        if (m_onCompleted) m_onCompleted(mode);
    });
    // The sensors are checked for both modes. Without them the choice goes through only if the
    // player accepts the warning.
    if (SensorManager::HasSensors())
        choose();
    else
        OpenOkCancel(DIALOG_TEXT_ID::VR_SENSOR_CHECK, choose);
}

} // namespace kelm::vr
