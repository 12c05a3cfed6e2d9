/*
 * Fills in and opens the confirmation dialogs of the gacha. Each Open works out the balance before
 * and after and a message, then hands both the message and the caller's continuation to the shared
 * OpenDialog, which wires the buttons and shows the dialog. Yes runs that continuation without
 * closing anything, so the caller must call CompleteClose when it is done with the dialog. No and
 * the back key close the dialog and leave the continuation uncalled.
 */
#include "shop/gacha/check_dialogs.h"

#include "core/kelm_tester.h"
#include "core/sequence.h"
#include "master/items/item.h"
#include "master/texts/enum_string.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_lock.h"
#include "ui/text/label_ext.h"
#include "ui/tutorial/tutorial_highlight_ui.h"
#include "userdata/items/item_data.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_item_data.h"
#include "userdata/managers/mng_point_details_data.h"

namespace kelm::gacha {

namespace {

using enum SYSTEM_TEXT_ID;

const ItemMst& ItemRow(u32 itemId) {
    // An id without a row gives an empty row, so callers can read its fields with no check of
    // their own.
    return OrEmpty(ItemTable::FindAtItemId(itemId));
}

u32 PaidCoins() {
    // For draws that take paid gems alone; the other gem draws read MngCurrencyData::Billing().
    return MngPointDetailsData::Data()->HasPaidCoins();
}

void ShowBalance(const Ref<Label>& before, const Ref<Label>& after, i64 have, i64 cost) {
    // Signed 64-bit arguments keep the subtraction from wrapping as it would between two u32
    // values.
    before->SetText(have);
    after->SetText(have - cost);
}

} // namespace

u32 ShownTicket(const GachaData& gacha) {
    // Empty stacks are dropped before the ordering, so a ticket the player has run out of cannot
    // win on priority.
    const auto owned = FindAll(MngItemData::List(), [&](const Ptr<ItemData>& item) {
        return Contains(gacha.TicketItemIdList(), item->ItemId()) && item->Amount() >= 1;
    });
    return owned.empty() ? 0 : OrderBy(owned, &ItemData::PrioritySortId).front()->ItemId();
}

void GachaCheckUIBase::OpenDialog(const GachaData& gacha, const string& message, Action<> onCompleted,
                                  bool canDecline, Action<> onOpened) {
    m_titleLabelUI->SetText(gacha.GachaName());
    m_messageLabelUI->SetText(message);
    const Action<> close = m_uiDialog->Closer();
    // An empty function in place of the closer leaves the back key with nothing to run, which
    // together with the locked No button makes Yes the only way on.
    canDecline ? m_uiDialog->SetBackEvent(close) : m_uiDialog->SetBackEvent(Func<bool()>());
    m_noButtonUI->mReleased = close;
    SetLocked(m_noButtonUI, !canDecline);
    m_yesButtonUI->mReleased = std::move(onCompleted);
    m_uiDialog->Open(std::move(onOpened));
}

void GachaCheckUIBase::CompleteClose(const Action<>& onClosed) {
    m_uiDialog->CompleteClose(onClosed);
}

void NormalGachaOnceCheckUI::Open(const string& format, const Ptr<GachaData>& gacha, u32 count,
                                  Action<> onCompleted) {
    OpenDialog(*gacha, FormatWith(format, gacha->GachaName(), count), std::move(onCompleted));
}

void NormalGachaCheckUI::Open(const Ptr<GachaData>& gacha, u32 count, Action<> onCompleted) {
    // The price is per draw here and widened before the product: at 200 points and a count of 10
    // the cost is 2000, and a balance of 5000 shows 3000 after.
    const i64 cost = i64{gacha->Price()} * count;
    ShowBalance(m_beforeFriendPointUI, m_afterFriendPointUI, MngCurrencyData::Friend(), cost);
    OpenDialog(*gacha,
               FormatWith(GACHA_CHECK_MESSAGE_FRIEND_POINT, ToText(CURRENCY_TYPE::FRIEND), cost,
                          gacha->GachaName(), count),
               std::move(onCompleted));
}

void PremiumGachaOnceCheckUI::Open(const Ptr<GachaData>& gacha, u32 count, u32 price, Action<> onCompleted) {
    // `price` already covers the whole draw and is not multiplied by `count`.
    ShowBalance(m_beforeBillingUI, m_afterBillingUI, PaidCoins(), price);
    OpenDialog(*gacha,
               FormatWith(GACHA_CHECK_MESSAGE_BILLING, ToText(COMMON_PAID_BILLING), price, gacha->GachaName(),
                          count),
               std::move(onCompleted));
}

void PremiumGachaCheckUI::Open(const Ptr<GachaData>& gacha, u32 count, u32 price, bool isTutorial,
                               Action<> onCompleted) {
    ShowBalance(m_beforeBillingUI, m_afterBillingUI, MngCurrencyData::Billing(), price);
    // Hidden until the dialog has opened, so an icon left on by an earlier tutorial draw does not
    // show during the slide-in.
    m_tapIconUI->SetActive(false);
    OpenDialog(*gacha,
               FormatWith(GACHA_CHECK_MESSAGE_BILLING, ToText(CURRENCY_TYPE::BILLING), price,
                          gacha->GachaName(), count),
               std::move(onCompleted), !isTutorial, Weak(this, [this, isTutorial] {
                   m_tutorialHighlightUI =
                       TutorialHighlightUI::PlayIf(isTutorial, m_yesButtonUI->GetParent());
                   m_tapIconUI->SetActive(isTutorial);
                   // Under the tutorial tester the dialog presses its own Yes, so the run goes on
                   // without a tap.
                   if (isTutorial && KelmTester::IsTutorial()) m_yesButtonUI->mReleased();
               }));
}

void PremiumGachaCheckUI::CompleteClose(const Action<>& onClosed) {
    // The highlight exists only once the dialog has opened for a tutorial. Neither this method nor
    // the base's is declared virtual, so call it on this type for the highlight to stop.
    if (m_tutorialHighlightUI) m_tutorialHighlightUI->Stop();
    GachaCheckUIBase::CompleteClose(onClosed);
}

void PremiumGachaTicketCheckUI::Open(const Ptr<GachaData>& gacha, u32 count, bool isMulti,
                                     Action<> onCompleted) {
    const u32 ticket = ShownTicket(*gacha);
    const ItemMst& row = ItemRow(ticket);
    m_ticketNameUI->SetText(row.ItemName());
    m_ticketIconUI->SetSpriteName(row.GachaTicketSpriteName());
    ShowBalance(m_beforeTicketUI, m_afterTicketUI, MngItemData::GetAmount(ticket), count);
    // The last argument is the number of cards, apart from the tickets spent: one ticket with
    // `isMulti` set reads as 1 ticket and 10 cards.
    OpenDialog(
        *gacha,
        FormatWith(GACHA_CHECK_MESSAGE_TICKET, row.ItemName(), count, gacha->GachaName(), isMulti ? 10 : 1),
        std::move(onCompleted));
}

void EventGachaCheckUI::Open(const Ptr<GachaData>& gacha, u32 count, Action<> onCompleted) {
    // An empty ticket list gives id 0, and with it an empty name.
    const u32 ticket = ElementAtOrDefault(gacha->TicketItemIdList(), 0);
    const string& name = ItemRow(ticket).ItemName();
    m_ticketNameUI->SetText(name);
    ShowBalance(m_beforeTicketUI, m_afterTicketUI, MngItemData::GetAmount(ticket), count);
    // `count` goes in twice because an event draw gives one card per ticket: 4 tickets, 4 cards.
    OpenDialog(*gacha, FormatWith(GACHA_CHECK_MESSAGE_TICKET, name, count, gacha->GachaName(), count),
               std::move(onCompleted));
}

void ExpireGachaCheckUI::Open(const Ptr<GachaData>& gacha, u32 count, u32 price, Action<> onCompleted) {
    // The balance comes from the pool the gacha consumes: paid gems alone for BILLING_PAY,
    // otherwise the Billing() balance.
    const u32 have =
        gacha->ConsumeType() == CONSUME_TYPE::BILLING_PAY ? PaidCoins() : MngCurrencyData::Billing();
    ShowBalance(m_beforeBillingUI, m_afterBillingUI, have, price);
    const string end = gacha->EndTime().ToString(ToText(GACHA_EXPIRE_DATETIME_FORMAT));
    OpenDialog(*gacha,
               FormatWith(GACHA_CHECK_MESSAGE_EXPIRE, ToText(CURRENCY_TYPE::BILLING), price,
                          gacha->GachaName(), count, end),
               std::move(onCompleted));
}

KELM_COMPONENT(NormalGachaOnceCheckUI)
KELM_COMPONENT(NormalGachaCheckUI)
KELM_COMPONENT(PremiumGachaOnceCheckUI)
KELM_COMPONENT(PremiumGachaCheckUI)
KELM_COMPONENT(PremiumGachaTicketCheckUI)
KELM_COMPONENT(EventGachaCheckUI)
KELM_COMPONENT(ExpireGachaCheckUI)

} // namespace kelm::gacha
