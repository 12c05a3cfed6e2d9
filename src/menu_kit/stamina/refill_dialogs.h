#pragma once

#include "platform/scene/component.h"

namespace kelm {

class Label;
class UIButtonEvent;
class UIDialog;

/// A dialog that offers a whole bar of stamina. Its callback runs after the refill, once it has closed.
class StaminaRefillDialog : public Component {
protected:
    void Show();

    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI;
    Ref<Label> m_beforeStaminaUI, m_afterStaminaUI;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_beforeStaminaUI, m_afterStaminaUI)
};

/// For a post about the game, once a day.
class SnsPostUI : public StaminaRefillDialog {
public:
    void Open(Action<> onCompleted);

private:
    Ref<UIButtonEvent> m_twitterButtonUI, m_lineButtonUI;
    KELM_MORE_FIELDS(StaminaRefillDialog, m_twitterButtonUI, m_lineButtonUI)
};

/// For gems.
class UseBillingCheckUI : public StaminaRefillDialog {
public:
    static u32 Price();
    void Open(Action<> onCompleted);

private:
    Ref<Label> m_infoLabelUI, m_beforeBillingUI, m_afterBillingUI;
    Ref<UIButtonEvent> m_okButtonUI;
    KELM_MORE_FIELDS(StaminaRefillDialog, m_infoLabelUI, m_beforeBillingUI, m_afterBillingUI, m_okButtonUI)
};

} // namespace kelm
