#pragma once

#include "platform/scene/component.h"

namespace kelm {
class Label;
class UIButtonEvent;
class UIDialog;
} // namespace kelm

// The ways that the stamina dialog offers to a whole bar of stamina more.
namespace kelm::stamina_recovery {

/// For a post about the game, once a day. Its callback runs after the refill, once it has closed.
class SnsPostUI : public Component {
public:
    void Open(Action<> onCompleted);

private:
    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI;
    Ref<Label> m_beforeStaminaUI, m_afterStaminaUI;
    Ref<UIButtonEvent> m_twitterButtonUI, m_lineButtonUI;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_beforeStaminaUI, m_afterStaminaUI, m_twitterButtonUI,
                m_lineButtonUI)
};

/// For gems.
class UseBillingCheckUI : public Component {
public:
    static u32 Price();
    /// After a refill it closes and calls `onCompleted` when the stamina now covers `useStamina`, else
    /// `onClosed`; the back key and cancel close it and call `onClosed`.
    void Open(u32 useStamina, Action<> onClosed, Action<> onCompleted);
    void Close(Action<> onCompleted);

private:
    Ref<UIDialog> m_uiDialog;
    Ref<Label> m_infoLabelUI, m_beforeBillingUI, m_afterBillingUI, m_beforeStaminaUI, m_afterStaminaUI;
    Ref<UIButtonEvent> m_cancelButtonUI, m_okButtonUI;
    KELM_FIELDS(m_uiDialog, m_infoLabelUI, m_beforeBillingUI, m_afterBillingUI, m_beforeStaminaUI,
                m_afterStaminaUI, m_cancelButtonUI, m_okButtonUI)
};

} // namespace kelm::stamina_recovery
