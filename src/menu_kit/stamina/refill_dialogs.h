#pragma once

#include "platform/scene/component.h"

namespace kelm {

class Label;
class UIButtonEvent;
class UIDialog;

/// A dialog that offers a whole bar of stamina: it shows the stamina now and after the bar.
class StaminaRefillDialog : public Component {
protected:
    void Show();

    Ref<UIDialog> m_uiDialog;
    Ref<Label> m_beforeStaminaUI, m_afterStaminaUI;
    KELM_FIELDS(m_uiDialog, m_beforeStaminaUI, m_afterStaminaUI)
};

/// For a post about the game, once a day. Its callback runs after the refill, once it has closed.
class SnsPostUI : public StaminaRefillDialog {
public:
    void Open(Action<> onCompleted);

private:
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI, m_twitterButtonUI, m_lineButtonUI;
    KELM_MORE_FIELDS(StaminaRefillDialog, m_fadeUI, m_closeButtonUI, m_twitterButtonUI, m_lineButtonUI)
};

/// For gems.
class UseBillingCheckUI : public StaminaRefillDialog {
public:
    static u32 Price();
    /// After a refill it closes and calls `onCompleted` when the stamina now covers `useStamina`, else
    /// `onClosed`; the back key and cancel close it and call `onClosed`.
    void Open(u32 useStamina, Action<> onClosed, Action<> onCompleted);
    void Close(Action<> onCompleted);

private:
    Ref<Label> m_infoLabelUI, m_beforeBillingUI, m_afterBillingUI;
    Ref<UIButtonEvent> m_cancelButtonUI, m_okButtonUI;
    KELM_MORE_FIELDS(StaminaRefillDialog, m_infoLabelUI, m_beforeBillingUI, m_afterBillingUI,
                     m_cancelButtonUI, m_okButtonUI)
};

} // namespace kelm
