#pragma once

#include "core/enums/vr_control_mode.h"
#include "core/enums/vr_mode.h"
#include "core/scene/cachable_behaviour.h"

namespace kelm {
class Label;
class UIButtonEvent;
class UIDialog;
} // namespace kelm

namespace kelm::vr {

/// Asks before a lesson spends its VR tickets, and shows the tickets before and after.
class LastConfirmUI : public CachableBehaviour {
public:
    /// Yes closes the dialog and then calls `onCompleted`; No and the back key only close it.
    void Open(VR_MODE vrMode, Action<> onCompleted);

private:
    Ref<UIDialog> m_uiDialog;
    Ref<Label> m_titleLabelUI, m_infoLabelUI, m_beforeTicketUI, m_afterTicketUI;
    Ref<UIButtonEvent> m_noButtonUI, m_yesButtonUI;
    KELM_FIELDS(m_uiDialog, m_titleLabelUI, m_infoLabelUI, m_beforeTicketUI, m_afterTicketUI, m_noButtonUI,
                m_yesButtonUI)
};

/// The choice between goggles (`NORMAL`) and holding the device (`GYRO_AND_SWIPE`). It stays open under the
/// ready screen until `Close`, so that a cancelled sensor warning leaves it there for another choice.
class VrModeSelectUI : public CachableBehaviour {
public:
    void Open(Action<VR_CONTROL_MODE> onCompleted);
    void Close();

protected:
    void OnDestroy() override { m_onCompleted = {}; }

private:
    void OnComplete(VR_CONTROL_MODE mode);

    Ref<UIDialog> m_uiDialog;
    Ref<Label> m_titleLabelUI, m_infoLabelUI;
    Ref<UIButtonEvent> m_closeButtonUI, m_vrButtonUI, m_notVrButtonUI;
    Action<VR_CONTROL_MODE> m_onCompleted;
    KELM_FIELDS(m_uiDialog, m_titleLabelUI, m_infoLabelUI, m_closeButtonUI, m_vrButtonUI, m_notVrButtonUI)
};

} // namespace kelm::vr
