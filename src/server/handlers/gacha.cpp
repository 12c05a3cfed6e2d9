// Gachas: the offer, the odds and the draws.

#include "protocol/messages/gacha.h"
#include "core/sequence.h"
#include "master/items/item.h"
#include "server/gacha.h"
#include "server/player.h"

namespace kelm::server {
namespace {

using enum RESULT_CODE;

/// The tutorial's gacha only to a player who has not drawn from it.
bool IsOffered(Call& call, const GachaMst& gacha) {
    if (gacha.IsTutorial() && Contains(call.Player().tutorial_flag_list, TUTORIAL_FLAG::GACHA_PLAY))
        return false;
    return gacha.BeginTime() <= call.now && call.now < gacha.EndTime();
}

const GachaMst& OfferedGacha(Call& call, u32 gachaId) {
    const GachaMst& gacha = Required(GachaTable::FindAtGachaId(gachaId), ERROR_GACHA_NOT_OPEN);
    Require(IsOffered(call, gacha), ERROR_GACHA_NOT_OPEN);
    return gacha;
}

/// A friend-point gacha gives one free draw a day; a gacha with a once-a-day price sells one for paid gems.
bool HasDailyDraw(const GachaMst& gacha) {
    return gacha.GachaType() == GACHA_TYPE::NORMAL || gacha.DailyOncePrice() != 0;
}

GachaDataP Offer(Call& call, const GachaMst& gacha) {
    const GachaTally* found = FindBy(call.account.gachas, &GachaTally::gachaId, gacha.GachaId());
    const GachaTally tally = found ? *found : GachaTally{gacha.GachaId()};
    const bool isDailyOpen =
        HasDailyDraw(gacha) && (tally.lastOnceTime == 0 || !IsToday(call, tally.lastOnceTime));
    return {.gacha_id = gacha.GachaId(),
            .count = tally.count,
            .daily_once_flag = static_cast<u8>(isDailyOpen),
            .begin_time = gacha.BeginTime(),
            .end_time = gacha.EndTime()};
}

void GachaGetList(Call& call, const RecvGachaGetList&) {
    RecvGachaGetListInfoR list;
    for (const Ptr<GachaMst>& gacha : GachaTable::List())
        if (IsOffered(call, *gacha)) list.gacha_list.push_back(Offer(call, *gacha));
    list.gacha_history_list = call.account.gachaHistory;
    call.Send(list);
}

void GachaGetRate(Call& call, const RecvGachaGetRate& request) {
    Require(!GachaLineupTable::FindAllAtLineupId(request.lineup_id).empty(), ERROR_NOT_EXISTS);
    call.Send(RecvGachaGetRateInfoR{RatesOf(request.lineup_id)});
}

/// A friend-point draw takes as many cards as are paid for, up to its limit; any other gives its row's
/// number.
void GachaRun(Call& call, const RecvGachaRun& request) {
    const GachaMst& gacha = OfferedGacha(call, request.gacha_id);
    Require(gacha.ConsumeType() != CONSUME_TYPE::TICKET && gacha.ConsumeType() != CONSUME_TYPE::NONE);
    if (gacha.IsFriend()) {
        Require(request.discharge_num >= 1 && request.discharge_num <= std::max(1u, gacha.MaxBulkNum()));
        SpendCurrency(call, gacha.ConsumeType(), gacha.Price() * request.discharge_num);
        return DeliverDraw(call, gacha, request.discharge_num);
    }
    Require(request.discharge_num == static_cast<u8>(gacha.DischargeNum()));
    SpendCurrency(call, gacha.ConsumeType(), gacha.Price());
    DeliverDraw(call, gacha, 1);
}

/// Each ticket pays for one draw of the row's number of cards.
void GachaRunTicket(Call& call, const RecvGachaRunTicket& request) {
    const GachaMst& gacha = OfferedGacha(call, request.gacha_id);
    Require(gacha.IsTicket() && request.discharge_num >= 1);
    const auto owned = [&](u32 itemId) {
        const ItemDataP* stack = FindBy(call.State().item_list, &ItemDataP::item_id, itemId);
        return stack ? stack->amount : 0u;
    };
    const auto ticket = std::ranges::find_if(gacha.TicketItemIdList(),
                                             [&](u32 id) { return owned(id) >= request.discharge_num; });
    Require(ticket != gacha.TicketItemIdList().end(), ERROR_SHORTAGE_ITEM);
    SpendItems(call, *ticket, request.discharge_num);
    DeliverDraw(call, gacha, request.discharge_num);
}

/// The once-a-day draw: free for a friend-point gacha, at its once-a-day price in paid gems for another.
void GachaRunOnce(Call& call, const RecvGachaRunOnce& request) {
    const GachaMst& gacha = OfferedGacha(call, request.gacha_id);
    Require(HasDailyDraw(gacha));
    Require(Offer(call, gacha).daily_once_flag == 1, ERROR_ALREADY_DO);
    TallyOf(call, gacha.GachaId()).lastOnceTime = call.now;
    if (gacha.GachaType() != GACHA_TYPE::NORMAL)
        SpendCurrency(call, CONSUME_TYPE::BILLING_PAY, gacha.DailyOncePrice());
    DeliverDraw(call, gacha, 1);
}

} // namespace

void AddGachaRoutes(Routes& routes) {
    routes.Add(GachaGetList);
    routes.Add(GachaGetRate);
    routes.Add(GachaRun);
    routes.Add(GachaRunTicket);
    routes.Add(GachaRunOnce);
}

} // namespace kelm::server
