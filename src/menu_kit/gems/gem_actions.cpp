/*
 * Sells card room, stamina and battle points for gems through one chain of task steps, with a
 * constant row for each purchase. `GemAction::AddSteps` queues the steps, and each receives a
 * `next` that starts the following one, so a step that doesn't call it stops the run there.
 * `GemActionUI` shows the price and the values before and after, and its decide button carries the
 * chain on to the request. Only a successful answer leads to the close and the message.
 */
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

void GemActionUI::Open(const GemAction& row, const Ref<Label>& beforeUI, const Ref<Label>& afterUI,
                       const Buttons& buttons, Action<> onCompleted) {
    const u32 price = GetPrice(row.action);
    m_uiDialog->Open();
    m_infoLabelUI->SetText(FormatWith(row.info, price, GetValue(row.action)));
    const i64 gems = MngCurrencyData::Billing();
    m_beforeBillingUI->SetText(gems);
    // The subtraction is done in signed 64 bits, so it can go below zero instead of wrapping: 50
    // gems at a price of 80 give -30, or 0 where the row sets the flag.
    m_afterBillingUI->SetText(row.isAfterBillingAtLeastZero ? std::max<i64>(0, gems - price) : gems - price);
    const auto [before, after] = row.values();
    beforeUI->SetText(before);
    afterUI->SetText(after);
    const Action<> close = m_uiDialog->Closer();
    m_uiDialog->SetBackEvent(close);
    buttons.cancel->mReleased = close;
    // Must be stored before `SetOnDecided`, which writes through this field, both here and after a
    // refusal.
    m_decideButtonUI = buttons.decide;
    SetOnDecided(std::move(onCompleted));
}

void GemActionUI::Close(Action<> onCompleted) {
    m_uiDialog->Close(std::move(onCompleted));
}

void GemActionUI::SetOnDecided(Action<> onDecided) {
    m_decideButtonUI->mReleased = std::move(onDecided);
}

KELM_COMPONENT(AddMaxCardUI)
KELM_COMPONENT(RecoveryStaminaUI)
KELM_COMPONENT(RecoveryBattlePointUI)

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
        // A preview worked out on the client: a size of 100 and an action value of 5 give "100"
        // and "105".
        return std::pair{ToString(size), ToString(size + GetValue(BILLING_ACTION_ID::ADDITION_MAX_CARD))};
    },
    [](Action<> onSuccess, Action<RESULT_CODE> onError) {
        Protocol::send_shop_buy_addition_max_card(std::move(onSuccess), std::move(onError));
    },
    ServerErrors::OnError,
    true,
};
// The last member is left out and so stays false: this row's confirmation may show gems below
// zero.
const GemAction GemAction::RECOVERY_BATTLE_POINT{
    BILLING_ACTION_ID::BATTLE_POINT_RECOVERY,
    MngPlayerData::IsBattlePointMax,
    DIALOG_TEXT_ID::SHOP_RECOVERY_BATTLE_POINT_MAX,
    SHOP_RECOVERY_BATTLE_POINT_BILLING_LACK,
    SHOP_RECOVERY_BATTLE_POINT_INFO,
    SHOP_RECOVERY_BATTLE_POINT_COMPLETE_MESSAGE,
    [] {
        const u32 max = MngPlayerData::BattlePointMax();
        // The refill goes up to the maximum and adds nothing beyond it: 2 of 5 is followed by 5 of
        // 5.
        return std::pair{FormatWith(COMMON_SLASH, MngPlayerData::BattlePoint(), max),
                         FormatWith(COMMON_SLASH, max, max)};
    },
    [](Action<> onSuccess, Action<RESULT_CODE> onError) {
        Protocol::send_shop_buy_battle_point_recovery(std::move(onSuccess), std::move(onError));
    },
    ServerErrors::OnPlayerError,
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
        // With 30 held, a bar of 100 and a ceiling of 120, the sum of 130 is cut to 120, which
        // still exceeds the bar.
        const u32 after = std::min(stamina + max, GetValue(CONST_ID::MAX_STAMINA));
        return std::pair{FormatWith(COMMON_SLASH, stamina, max), FormatWith(COMMON_SLASH, after, max)};
    },
    [](Action<> onSuccess, Action<RESULT_CODE> onError) {
        Protocol::send_shop_buy_stamina_recovery(std::move(onSuccess), std::move(onError));
    },
    ServerErrors::OnPlayerError,
};

namespace {

/// Sends the row's request. A refusal leaves the confirmation open, and its decide button then sends again;
/// `next` is still the request's own step, so an answer taken later goes on from there.
void Request(const GemAction& row, const Ref<GemActionUI>& dialog, const Action<>& next) {
    row.send(next, [&row, dialog, next](RESULT_CODE code) {
        row.onError(code);
        if (dialog) dialog->SetOnDecided([&row, dialog, next] { Request(row, dialog, next); });
    });
}

} // namespace

void GemAction::AddSteps(Task& task, const Ref<BillingLackUI>& billingLackUI,
                         const Ref<GemActionUI>& dialog) const {
    const GemAction& row = *this; // one of the rows above, which live as long as the game
    // The limit is read when the step runs, not when the chain is built, so a reused chain sees
    // the player's current values.
    task.Add([&row](Action<> next) {
        if (!row.isAtLimit()) return next();
        OpenOk(row.limitDialog);
    });
    task.Add([&row, billingLackUI](Action<> next) {
        billingLackUI->Open(ToText(row.lackMessage), GetPrice(row.action), next);
    });
    task.Add([dialog](Action<> next) { dialog->Open(next); });
    // `next` serves as the success callback, so the dialog stays open until the purchase has gone
    // through.
    task.Add([&row, dialog](Action<> next) { Request(row, dialog, next); });
    task.Add([dialog](Action<> next) { dialog->Close(next); });
    task.Add([&row](Action<> next) {
        InfoBarUI::Open(row.completeMessage);
        next();
    });
}

void AddMaxCardTask::Play(Action<> onCompleted) {
    // The steps copy both dialog references at this first build; later calls skip it and only play
    // the chain.
    if (!m_task) GemAction::ADD_MAX_CARD.AddSteps(m_task.emplace(), m_billingLackUI, m_addMaxCardUI);
    m_task->Play(std::move(onCompleted));
}

u32 AddMaxCardTask::UseBilling() {
    return GetPrice(BILLING_ACTION_ID::ADDITION_MAX_CARD);
}

} // namespace kelm
