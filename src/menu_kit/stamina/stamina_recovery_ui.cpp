#include "menu_kit/stamina/stamina_recovery_ui.h"

#include "menu_kit/stamina/refill_dialogs.h"
#include "menu_kit/stamina/use_item_check_ui.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

KELM_COMPONENT(StaminaRecoveryUI)

void StaminaRecoveryUI::Open(u32 useStamina, Action<> onCompleted) {
    if (MngPlayerData::Stamina() >= useStamina) return onCompleted();
    m_useStamina = useStamina;
    m_onCompleted = std::move(onCompleted);
    m_billingAtOpen = MngCurrencyData::Billing();
    m_uiDialog->Open();
    m_uiDialog->SetBackEvent(m_fadeUI->mReleased = m_closeButtonUI->mReleased = m_uiDialog->Closer());
    const Action<> after = Weak(this, &StaminaRecoveryUI::AfterRecovery);
    m_snsButtonUI->mReleased = Weak(this, [this, after] { m_snsPostUI->Open(after); });
    m_billingButtonUI->mReleased = Weak(this, &StaminaRecoveryUI::OfferGems);
    m_itemButtonUI->mReleased = Weak(this, [this, after] { m_useItemCheckUI->Open(after); });
    UpdateDisp();
}

void StaminaRecoveryUI::OfferGems() {
    if (m_billingAtOpen < UseBillingCheckUI::Price())
        return OpenOk(DIALOG_TEXT_ID::SHOP_RECOVERY_STAMINA_BLOCK);
    m_useBillingCheckUI->Open(Weak(this, &StaminaRecoveryUI::AfterRecovery));
}

void StaminaRecoveryUI::AfterRecovery() {
    UpdateDisp();
    if (MngPlayerData::Stamina() >= m_useStamina) m_uiDialog->Close(m_onCompleted.Take());
}

void StaminaRecoveryUI::UpdateDisp() {
    m_useBillingLabelUI->SetText(UseBillingCheckUI::Price());
    m_currentStaminaUI->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, MngPlayerData::Stamina(),
                                MngPlayerData::StaminaMax());
    m_useStaminaUI->SetText(m_useStamina);
}

} // namespace kelm
