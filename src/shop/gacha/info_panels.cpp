/*
 * Fills the four draw panels from a group and from the player's balances at the time of the call.
 * Nothing here watches the balances, so SetDisp has to be called again after whatever spends them.
 * In the premium and time-limited panels each call also replaces the handlers of the paid buttons
 * with ones that carry the result of the payment check, so a press reports what was true when the
 * panel was last drawn.
 */
#include "shop/gacha/info_panels.h"

#include "core/sequence.h"
#include "master/items/item.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_item_data.h"
#include "userdata/managers/mng_point_details_data.h"

namespace kelm::gacha {

namespace {

u32 PaidCoins() {
    return MngPointDetailsData::Data()->HasPaidCoins();
}
u32 FreeCoins() {
    return MngPointDetailsData::Data()->HasFreeCoins();
}

} // namespace

// Amounts of 2 and 3 give 5, and an empty list gives 0, so callers need no check of their own.
u32 OwnedTickets(const List<u32>& itemIds) {
    return Sum(itemIds, [](u32 id) { return MngItemData::GetAmount(id); });
}

void NormalGachaInfoUI::SetDisp(const GachaGroupData& group) {
    const u32 points = MngCurrencyData::Friend();
    m_haveFriendPointUI->SetText(points);
    // The balance above is renewed even for a group without this gacha; the buttons and prices
    // then stay as they were.
    if (!group.NormalGachaData) return;
    const GachaData& normal = *group.NormalGachaData;
    // At least 1, so that the multi button never offers zero draws at no price. With a price of
    // 200, a count of 0 shows 1 draw for 200 and a count of 10 shows 2000.
    const u32 count = std::max(1u, normal.RealDischargeNum());
    const u32 price = normal.Price();
    m_freeButtonUI->SetGrayOut(!normal.IsDailyFree());
    m_singleButtonUI->SetGrayOut(points < price);
    m_singlePriceUI->SetText(price);
    m_multiButtonUI->SetGrayOut(points < price);
    m_multiPriceUI->SetText(count * price);
    m_multiCountUI->SetText(SYSTEM_TEXT_ID::GACHA_MULTI_COUNT, count);
}

void PremiumGachaInfoUI::Init() {
    // Only the first call measures. SetDisp changes the height later, and a second measurement
    // would take the shortened one for the default.
    if (std::exchange(m_isInit, true)) return;
    m_defaultHeight = m_currencyBaseUI->Size().y;
}

void PremiumGachaInfoUI::SetDisp(const GachaGroupData& group, bool isTutorial, bool isTutorialRunAfter) {
    Init();
    const u32 billing = MngCurrencyData::Billing();
    const bool usesTickets = group.IsUseTicket();
    const u32 singleTickets = OwnedTickets(group.SingleTicketIdList);
    const u32 multiTickets = OwnedTickets(group.MultiTicketIdList);
    // Holding tickets is not enough: the group must also accept them.
    const bool canUseSingleTicket = usesTickets && singleTickets != 0;
    const bool canUseMultiTicket = usesTickets && multiTickets != 0;

    const Ptr<GachaData>& single = group.PremiumSingleGachaData;
    const Ptr<GachaData>& multi = group.PremiumMultiGachaData;
    const u32 limitPrice = single ? single->DailyOncePrice() : 0;
    const u32 singlePrice = single ? single->Price() : 0;
    const u32 multiPrice = multi ? multi->Price() : 0;
    // The three checks differ in the balance and in the tutorial's part. This one counts paid
    // coins alone, while the others go by the whole billing balance. The tutorial rules out this
    // draw and the multi throughout, but the single only once it has been made.
    const bool canPayLimit = single && limitPrice <= PaidCoins() && !isTutorial;
    const bool canPaySingle = single && singlePrice <= billing && !isTutorialRunAfter;
    const bool canPayMulti = multi && multiPrice <= billing && !isTutorial;

    m_haveFreeBillingUI->SetText(FreeCoins());
    m_havePaidBillingUI->SetText(PaidCoins());
    m_haveSingleTicketUI->SetText(singleTickets);
    m_haveMultiTicketUI->SetText(multiTickets);
    m_haveSingleTicketBaseUI->SetActive(!group.SingleTicketIdList.empty());
    m_haveMultiTicketBaseUI->SetActive(!group.MultiTicketIdList.empty());
    // Comes after the ticket rows are switched on or off, so that the grid closes the gaps they
    // leave.
    m_currencyGridUI->Reposition();
    const int hidden = int(group.SingleTicketIdList.empty()) + int(group.MultiTicketIdList.empty());
    // Worked out from the default height and not the current one, so repeated calls do not add up.
    // With the offset at 32 and a default of 200, one hidden row gives 168 and two give 136.
    m_currencyBaseUI->SetHeight(m_defaultHeight - float(m_currencyBaseHeightOffset * hidden));

    m_limitInfoUI->SetText(SYSTEM_TEXT_ID::GACHA_LIMIT_INFO);
    m_limitButtonUI->SetGrayOut(!(single && single->IsDailyFree()));
    m_limitButtonUI->mReleased = Weak(this, [this, canPayLimit] { mReleasedLimitButtonUI(canPayLimit); });
    m_limitPriceUI->SetText(limitPrice);
    // The ticket button and the gem button take turns: exactly one of the two is active, and
    // tickets come first.
    m_singleTicketButtonUI->SetActive(canUseSingleTicket);
    m_singleTicketPriceUI->SetText(1);
    m_multiTicketButtonUI->SetActive(canUseMultiTicket);
    m_multiTicketPriceUI->SetText(1);
    m_singleButtonUI->SetActive(!canUseSingleTicket);
    m_singleButtonUI->mReleased = Weak(this, [this, canPaySingle] { mReleasedSingleButtonUI(canPaySingle); });
    m_singlePriceUI->SetText(singlePrice);
    m_multiButtonUI->SetActive(!canUseMultiTicket);
    m_multiButtonUI->mReleased = Weak(this, [this, canPayMulti] { mReleasedMultiButtonUI(canPayMulti); });
    m_multiPriceUI->SetText(multiPrice);

    const auto ticketSprite = [](const List<u32>& ids) {
        // Takes the first id for the whole list, so it must not be called with an empty one; both
        // uses below check that. An id without an item row gives the sprite name of an empty row.
        return OrEmpty(ItemTable::FindAtItemId(ids.front())).GachaTicketSpriteName();
    };
    if (!group.SingleTicketIdList.empty())
        for (const Ref<Sprite>& icon : m_singleTicketIconUIList)
            icon->SetSpriteName(ticketSprite(group.SingleTicketIdList));
    if (!group.MultiTicketIdList.empty())
        for (const Ref<Sprite>& icon : m_multiTicketIconUIList)
            icon->SetSpriteName(ticketSprite(group.MultiTicketIdList));
}

void EventGachaInfoUI::SetDisp(const GachaGroupData& group) {
    const u32 owned = OwnedTickets(group.SingleTicketIdList);
    // One ticket per draw, up to ten: 3 tickets offer 3 draws and 25 offer 10. With none the count
    // is 1, so the multi button is greyed by 0 < 1.
    const u32 count = std::clamp(owned, 1u, 10u);
    m_haveEventPointUI->SetText(owned);
    m_singleButtonUI->SetGrayOut(owned == 0);
    m_singlePriceUI->SetText(1);
    m_multiButtonUI->SetGrayOut(owned < count);
    m_multiPriceUI->SetText(count);
    m_multiCountUI->SetText(SYSTEM_TEXT_ID::GACHA_MULTI_COUNT, count);
}

void ExpireGachaInfoUI::SetDisp(const GachaGroupData& group) {
    m_haveFreeBillingUI->SetText(FreeCoins());
    m_havePaidBillingUI->SetText(PaidCoins());
    if (!group.ExpireGachaData) return;
    const GachaData& expire = *group.ExpireGachaData;
    // A gacha that consumes BILLING_PAY is measured against the paid coins only, any other against
    // the whole balance.
    const u32 have =
        expire.ConsumeType() == CONSUME_TYPE::BILLING_PAY ? PaidCoins() : MngCurrencyData::Billing();
    const bool canPay = have >= expire.Price();
    m_multiButtonUI->mReleased = Weak(this, [this, canPay] { mReleasedMultiButtonUI(canPay); });
    m_multiPriceUI->SetText(expire.Price());
}

KELM_COMPONENT(NormalGachaInfoUI)
KELM_COMPONENT(PremiumGachaInfoUI)
KELM_COMPONENT(EventGachaInfoUI)
KELM_COMPONENT(ExpireGachaInfoUI)

} // namespace kelm::gacha
