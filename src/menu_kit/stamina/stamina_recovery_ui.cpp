/*
 * Lets an action go on at once when the stamina covers its cost, and otherwise offers the ways to
 * refill. `Open` builds two callbacks for the dialogs behind its buttons: `done` closes this
 * dialog and then continues the action, while `updateDisp` redraws it and leaves it open for
 * another try.
 */
#include "menu_kit/stamina/stamina_recovery_ui.h"

#include "menu_kit/stamina/refill_dialogs.h"
#include "menu_kit/stamina/use_item_check_ui.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

using stamina_recovery::UseBillingCheckUI;

KELM_COMPONENT(StaminaRecoveryUI)

void StaminaRecoveryUI::Open(u32 useStamina, Action<> onCompleted) {
    // Stamina equal to the cost is enough: 20 for a cost of 20 opens nothing.
    if (MngPlayerData::Stamina() >= useStamina) return onCompleted();
    // Kept in a member because the button handlers and `UpdateDisp` read it after this call has
    // returned.
    m_useStamina = useStamina;
    m_billingAtOpen = MngCurrencyData::Billing();
    m_uiDialog->Open();
    // Closing by any of these three drops the action, as this closer carries no callback.
    m_uiDialog->SetBackEvent(m_fadeUI->mReleased = m_closeButtonUI->mReleased = m_uiDialog->Closer());
    const Action<> done = m_uiDialog->Closer(std::move(onCompleted));
    const Action<> updateDisp = Weak(this, &StaminaRecoveryUI::UpdateDisp);
    m_snsButtonUI->mReleased = Weak(this, [this, done] { m_snsPostUI->Open(done); });
    m_billingButtonUI->mReleased = Weak(this, [this, done, updateDisp] {
        if (m_billingAtOpen < UseBilling()) return OpenOk(DIALOG_TEXT_ID::SHOP_RECOVERY_STAMINA_BLOCK);
        m_useBillingCheckUI->Open(m_useStamina, updateDisp, done);
    });
    m_itemButtonUI->mReleased =
        Weak(this, [this, done, updateDisp] { m_useItemCheckUI->Open(m_useStamina, updateDisp, done); });
    UpdateDisp();
}

u32 StaminaRecoveryUI::UseBilling() {
    return UseBillingCheckUI::Price();
}

void StaminaRecoveryUI::UpdateDisp() {
    m_useBillingLabelUI->SetText(UseBilling());
    m_currentStaminaUI->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, MngPlayerData::Stamina(),
                                MngPlayerData::StaminaMax());
    m_useStaminaUI->SetText(m_useStamina);
}

} // namespace kelm
