/*
 * Carries out a costume purchase as a chain of steps, each of which starts the next by calling
 * `next`. `BuyTask` checks the currency, has `BuyCheckUI` ask the player, sends the request,
 * closes the dialog, refreshes the caller's display and shows the new costumes. A step that does
 * not call `next` ends the purchase there.
 */
#include "shop/costume_buy/buy_task.h"

#include "master/texts/enum_string.h"
#include "net/server_errors.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "protocol/messages/shop.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/icons/costume_icon.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_costume_data.h"
#include "userdata/managers/mng_currency_data.h"

namespace kelm::costume_buy {

void BuyCheckUI::Open(const Ptr<ShopCostumeData>& data, Action<> onCompleted) {
    m_uiDialog->Open();
    const CONSUME_TYPE type = data->ConsumeType();
    const i64 have = MngCurrencyData::GetAmount(type);
    m_costumeIconUI->SetDisp(data);
    m_infoLabelUI->SetText(SYSTEM_TEXT_ID::COSTUME_BUY_LINEUP_BUY_CHECK_MESSAGE, data->GoodsName());
    m_currencyIconUI->SetSpriteNameAndSnap(ToDialogIconSpriteName(type));
    m_currencyNameUI->SetText(ToText(type));
    m_beforeCurrencyUI->SetText(have);
    // Holding 1500 with a price of 400 shows 1100. `BuyTask` opens the dialog only once the amount
    // covers the price, so this does not fall below 0 there.
    m_afterCurrencyUI->SetText(have - data->Price());
    const Action<> close = m_uiDialog->Closer();
    m_uiDialog->SetBackEvent(close);
    m_noButtonUI->mReleased = close;
    // Yes does not close the dialog; that is left to a later step, after the server has accepted.
    m_yesButtonUI->mReleased = std::move(onCompleted);
}

void BuyCheckUI::Close(Action<> onCompleted) {
    m_uiDialog->Close(std::move(onCompleted));
}

// The offer and callback are stored before the task plays, because the steps read them from the
// members when they run. That lets one built task serve later purchases too.
void BuyTask::Play(const Ptr<ShopCostumeData>& data, Action<> onUpdateDisp) {
    m_data = data;
    m_onUpdateDisp = std::move(onUpdateDisp);
    if (!m_task) Build();
    m_task->Play();
}

void BuyTask::Build() {
    // The steps run while the dialog lives, and the dialog lives as long as the scene that holds this task.
    const auto step = [this](auto body) {
        return Weak(m_buyCheckUI, [this, body](Action<> next) { body(next); });
    };
    m_task.emplace();
    m_task->Add(step([this](const Action<>& next) {
        const CONSUME_TYPE type = m_data->ConsumeType();
        if (MngCurrencyData::GetAmount(type) >= m_data->Price()) return next();
        // `next` is not called here, so the confirmation never opens when the currency falls
        // short.
        OpenOk(FormatMessage(DIALOG_TEXT_ID::COSTUME_BUY_LINEUP_CURRENCY_LACK, ToText(type)));
    }));
    m_task->Add(step([this](const Action<>& next) { m_buyCheckUI->Open(m_data, next); }));
    m_task->Add(step([this](const Action<>& next) {
        // A refusal leaves the dialog open: No or the back key closes it.
        Protocol::send_shop_buy_costume(m_data->GoodsId(), next, ServerErrors::OnPlayerError);
    }));
    m_task->Add(step([this](const Action<>& next) { m_buyCheckUI->Close(next); }));
    // Runs after the request has succeeded, so the caller redraws with the amounts left by the
    // purchase.
    m_task->Add(step([this](const Action<>& next) {
        if (m_onUpdateDisp) m_onUpdateDisp();
        next();
    }));
    m_task->Add([](Action<> next) { MngCostumeData::OpenNewCostumeUI(next); });
}

KELM_COMPONENT(BuyCheckUI)

} // namespace kelm::costume_buy
