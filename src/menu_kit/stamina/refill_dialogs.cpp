/*
 * Runs two dialogs that refill stamina, one through a post on a social network and one for gems.
 * Each shows the stamina before and after, binds its buttons anew on every `Open`, and closes only
 * after the reply to its request, unless the player backs out.
 */
#include "menu_kit/stamina/refill_dialogs.h"

#include "app/services/sns_utils.h"
#include "master/items/billing.h"
#include "protocol/messages/shop.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm::stamina_recovery {

KELM_COMPONENT(SnsPostUI)
KELM_COMPONENT(UseBillingCheckUI)

namespace {

/// The stamina now, and after a whole bar more.
void ShowStamina(const Ref<Label>& beforeUI, const Ref<Label>& afterUI) {
    const u32 stamina = MngPlayerData::Stamina(), max = MngPlayerData::StaminaMax();
    // The sum is not capped at the maximum: 30 of 100 becomes 130 of 100.
    beforeUI->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, stamina, max);
    afterUI->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, stamina + max, max);
}

} // namespace

void SnsPostUI::Open(Action<> onCompleted) {
    // On this path the post dialog stays shut and `onCompleted` does not run.
    if (MngPlayerData::CannotSnsPost()) return OpenOk(DIALOG_TEXT_ID::SNS_CANNOT_POST);
    m_uiDialog->Open();
    ShowStamina(m_beforeStaminaUI, m_afterStaminaUI);
    // The backdrop, the close button and the back key share one closer without a callback, so
    // backing out never counts as a refill.
    m_uiDialog->SetBackEvent(m_fadeUI->mReleased = m_closeButtonUI->mReleased = m_uiDialog->Closer());
    using Share = void (*)(SYSTEM_TEXT_ID, Action<>, Action<>);
    const auto post = [close = m_uiDialog->Closer(std::move(onCompleted))](Share share,
                                                                           SYSTEM_TEXT_ID message) {
        return [=] {
            // Checked at the tap, since the stamina may have changed while the dialog was open.
            if (MngPlayerData::IsStaminaLimit()) return OpenOk(DIALOG_TEXT_ID::HOME_SNS_POST_STAMINA_LIMIT);
            // The refill is requested from the share's first callback, and `close` goes along with
            // that request, so the dialog stays open until then.
            share(message, [close] { MngPlayerData::SendPlayerSnsPostStaminaRecovery(close); }, {});
        };
    };
    m_twitterButtonUI->mReleased = post(SnsUtils::ShareTwitter, SYSTEM_TEXT_ID::SNS_POST_TWITTER);
    m_lineButtonUI->mReleased = post(SnsUtils::ShareLineOnlyMessage, SYSTEM_TEXT_ID::SNS_POST_LINE);
}

u32 UseBillingCheckUI::Price() {
    return GetPrice(BILLING_ACTION_ID::STAMINA_RECOVERY);
}

void UseBillingCheckUI::Open(u32 useStamina, Action<> onClosed, Action<> onCompleted) {
    m_uiDialog->Open();
    ShowStamina(m_beforeStaminaUI, m_afterStaminaUI);
    m_uiDialog->SetBackEvent(m_cancelButtonUI->mReleased = m_uiDialog->Closer(onClosed));
    m_infoLabelUI->SetText(SYSTEM_TEXT_ID::DECK_CONFIRM_USE_BILLING_INFO, Price());
    m_beforeBillingUI->SetText(MngCurrencyData::Billing());
    // Widened to a signed type before the subtraction: 3 gems at a price of 5 show -2, where
    // unsigned numbers would wrap round.
    m_afterBillingUI->SetText(i64{MngCurrencyData::Billing()} - Price());
    m_okButtonUI->mReleased = Weak(this, [this, useStamina, onClosed, onCompleted] {
        Protocol::send_shop_buy_stamina_recovery(Weak(this, [this, useStamina, onClosed, onCompleted] {
            InfoBarUI::Open(SYSTEM_TEXT_ID::SHOP_RECOVERY_STAMINA_COMPLETE_MESSAGE);
            // One refill may not be enough: with 20 of 100 stamina and a cost of 150 the result is
            // 120, so `onClosed` runs instead of `onCompleted`.
            Close(MngPlayerData::Stamina() >= useStamina ? onCompleted : onClosed);
        }));
    });
}

void UseBillingCheckUI::Close(Action<> onCompleted) {
    m_uiDialog->Close(std::move(onCompleted));
}

} // namespace kelm::stamina_recovery
