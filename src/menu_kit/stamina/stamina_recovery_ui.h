#pragma once

#include "platform/scene/component.h"

namespace kelm::stamina_recovery {
class SnsPostUI;
class UseBillingCheckUI;
class UseItemCheckUI;
} // namespace kelm::stamina_recovery

namespace kelm {

class Label;
class UIButtonEvent;
class UIDialog;

/// Stands before anything that costs stamina: the `StaminaRecoveryUI` piece of Layouts/Produce/stamina.xml.
class StaminaRecoveryUI : public Component {
public:
    /// Calls back at once if there is enough. Otherwise it offers a post, gems or an item: a post closes it
    /// and calls back; gems or an item do so once they have made up the need, and else come back to it.
    void Open(u32 useStamina, Action<> onCompleted);
    void UpdateDisp();
    /// The price in gems of a whole bar of stamina.
    static u32 UseBilling();

private:
    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI, m_snsButtonUI, m_billingButtonUI, m_itemButtonUI;
    Ref<Label> m_currentStaminaUI, m_useStaminaUI, m_useBillingLabelUI;
    Ref<stamina_recovery::SnsPostUI> m_snsPostUI;
    Ref<stamina_recovery::UseBillingCheckUI> m_useBillingCheckUI;
    Ref<stamina_recovery::UseItemCheckUI> m_useItemCheckUI;
    u32 m_useStamina = 0;
    /// The gems owned when the dialog opened: they decide whether buying is offered.
    u32 m_billingAtOpen = 0;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_snsButtonUI, m_billingButtonUI, m_itemButtonUI,
                m_currentStaminaUI, m_useStaminaUI, m_useBillingLabelUI, m_snsPostUI, m_useBillingCheckUI,
                m_useItemCheckUI)
};

} // namespace kelm
