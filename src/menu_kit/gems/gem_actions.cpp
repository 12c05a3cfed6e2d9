#include "menu_kit/gems/gem_actions.h"

#include "core/task.h"
#include "master/items/billing.h"
#include "master/player/const.h"
#include "net/server_errors.h"
#include "platform/widgets/label.h"
#include "protocol/messages/shop.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/popups/billing_dialogs.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

void GemActionUI::Open(const string& info, const string& before, const string& after, Action<> onCompleted) {
    m_uiDialog->Open();
    m_infoLabelUI->SetText(info);
    const i64 gems = MngCurrencyData::Billing();
    m_beforeBillingUI->SetText(gems);
    m_afterBillingUI->SetText(std::max<i64>(0, gems - m_price));
    m_beforeValueUI->SetText(before);
    m_afterValueUI->SetText(after);
    const Action<> close = m_uiDialog->Closer();
    m_uiDialog->SetBackEvent(close);
    m_cancelButtonUI->mReleased = close;
    m_decideButtonUI->mReleased = std::move(onCompleted);
}

void GemActionUI::Close(Action<> onClosed) {
    m_uiDialog->Close(std::move(onClosed));
}

KELM_COMPONENT(GemActionUI)

using enum SYSTEM_TEXT_ID;

const GemAction GemAction::ADD_MAX_CARD{
    BILLING_ACTION_ID::ADDITION_MAX_CARD,
    [] { return MngPlayerData::MaxCard() >= GetValue(CONST_ID::MAX_CARD_LIMIT); },
    DIALOG_TEXT_ID::SHOP_ADD_MAX_CARD_LIMIT,
    SHOP_ADD_MAX_CARD_BILLING_LACK,
    SHOP_ADD_MAX_CARD_INFO,
    SHOP_ADD_MAX_CARD_COMPLETE_MESSAGE,
    [] {
        const u32 size = MngPlayerData::MaxCard();
        return std::pair{ToString(size), ToString(size + GetValue(BILLING_ACTION_ID::ADDITION_MAX_CARD))};
    },
    [](Action<> onSuccess) { Protocol::send_shop_buy_addition_max_card(std::move(onSuccess)); },
};
const GemAction GemAction::RECOVERY_BATTLE_POINT{
    BILLING_ACTION_ID::BATTLE_POINT_RECOVERY,
    MngPlayerData::IsBattlePointMax,
    DIALOG_TEXT_ID::SHOP_RECOVERY_BATTLE_POINT_MAX,
    SHOP_RECOVERY_BATTLE_POINT_BILLING_LACK,
    SHOP_RECOVERY_BATTLE_POINT_INFO,
    SHOP_RECOVERY_BATTLE_POINT_COMPLETE_MESSAGE,
    [] {
        const u32 max = MngPlayerData::BattlePointMax();
        return std::pair{FormatWith(COMMON_SLASH, MngPlayerData::BattlePoint(), max),
                         FormatWith(COMMON_SLASH, max, max)};
    },
    [](Action<> onSuccess) {
        Protocol::send_shop_buy_battle_point_recovery(std::move(onSuccess), ServerErrors::OnPlayerError);
    },
};
const GemAction GemAction::RECOVERY_STAMINA{
    BILLING_ACTION_ID::STAMINA_RECOVERY,
    MngPlayerData::IsStaminaMax,
    DIALOG_TEXT_ID::SHOP_RECOVERY_STAMINA_LIMIT,
    SHOP_RECOVERY_STAMINA_BILLING_LACK,
    SHOP_RECOVERY_STAMINA_INFO,
    SHOP_RECOVERY_STAMINA_COMPLETE_MESSAGE,
    [] {
        // A whole bar more, but never past what anyone may hold.
        const u32 stamina = MngPlayerData::Stamina(), max = MngPlayerData::StaminaMax();
        const u32 after = std::min(stamina + max, GetValue(CONST_ID::MAX_STAMINA));
        return std::pair{FormatWith(COMMON_SLASH, stamina, max), FormatWith(COMMON_SLASH, after, max)};
    },
    [](Action<> onSuccess) {
        Protocol::send_shop_buy_stamina_recovery(std::move(onSuccess), ServerErrors::OnPlayerError);
    },
};

void GemAction::Play(const Ref<BillingLackUI>& billingLackUI, const Ref<GemActionUI>& dialog,
                     Action<> onCompleted) const {
    const GemAction& row = *this; // one of the rows above, which live as long as the game
    const u32 price = GetPrice(action);
    SingleTask task;
    task.Add([&row](Action<> next) {
        if (!row.isAtLimit()) return next();
        OpenOk(row.limitDialog);
    });
    task.Add([&row, billingLackUI, price](Action<> next) {
        billingLackUI->Open(ToText(row.lackMessage), price, next);
    });
    task.Add([&row, dialog, price](Action<> next) {
        const auto [before, after] = row.values();
        dialog->SetPrice(price);
        dialog->Open(FormatWith(row.info, price, GetValue(row.action)), before, after, next);
    });
    task.Add([&row](Action<> next) { row.send(next); });
    task.Add([dialog](Action<> next) { dialog->Close(next); });
    task.Play([&row, onCompleted] {
        InfoBarUI::Open(row.completeMessage);
        onCompleted();
    });
}

} // namespace kelm
