/*
 * Works out how often a gacha can be paid for, and wraps the server's records of offers, history,
 * odds and results. The payment checks ask the currency and item managers on every call, so their
 * answers follow the amounts held. Times and rewards are instead built once, in the constructors.
 */
#include "userdata/shop/gacha_data.h"

#include "core/parse.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_item_data.h"

namespace kelm {

namespace {

RARITY CardRarity(const Ptr<RewardCardData>& card) {
    return card->CardData()->Rarity();
}

RARITY ItemRarity(const Ptr<RewardItemData>& item) {
    return OrEmpty(item->Mst()).Rarity();
}

u32 TicketCount(const GachaMst& gacha) {
    return Sum(gacha.TicketItemIdList(), MngItemData::GetAmount);
}

} // namespace

bool HasCurrency(const GachaMst& gacha) {
    return MngCurrencyData::HasAmount(gacha.ConsumeType(), gacha.Price());
}

bool HasTicket(const GachaMst& gacha) {
    return TicketCount(gacha) != 0;
}

u32 RunnableCount(const GachaMst& gacha) {
    return gacha.AffordableCount(MngCurrencyData::GetAmount(gacha.ConsumeType())) + TicketCount(gacha);
}

GachaData::GachaData(const GachaDataP& data)
    : GachaRecord(data), m_beginTime(DateManager::DateTimeFromUnixTime(data.begin_time)),
      m_endTime(DateManager::DateTimeFromUnixTime(data.end_time)) {}

// With a limit of 10, a friend gacha that can be paid for 3 times draws 3, and one payable 25
// times draws 10.
u32 GachaData::RealDischargeNum() const {
    return IsFriend() ? std::min(Mst()->MaxBulkNum(), RunnableCount()) : DischargeNum();
}

// Counts the draw as `Run` does, then closes `IsDailyFree`, which holds only while the flag is 1.
void GachaData::RunOnce() {
    Run();
    m_data.daily_once_flag = 0;
}

GachaHistoryData::GachaHistoryData(const GachaHistoryDataP& data)
    : GachaRecord(data), m_created(DateManager::DateTimeFromUnixTime(data.created)),
      m_rewardData(New<kelm::RewardData>(m_data.reward_data.Shared(), true)) {}

GachaRateDetailData::GachaRateDetailData(const GachaRateDetailDataP& data)
    : Wrapper(data), m_rewardData(New<kelm::RewardData>(data.reward_data, true)) {}

float GachaRateDetailData::RateFloat() const {
    // The 0 of an unreadable text is kept as well, so that text is not parsed again either.
    if (!m_rateFloat) m_rateFloat = ParseOr<float>(Rate());
    return *m_rateFloat;
}

GachaRateData::GachaRateData(const GachaRateDataP& data)
    : Wrapper(data), m_details(ToWithMst<GachaRateDetailData>(data.gacha_rate_detail_list)) {}

GachaResultData::GachaResultData(const RecvGachaResultInfoR& data)
    : Wrapper(data), m_cardList(OrderBy(ToList(RewardCardDataExt::ToWithMst(data.card_list)), CardRarity)),
      m_itemList(OrderBy(ToList(RewardItemDataExt::ToWithMst(data.item_list)), ItemRarity)),
      m_currencyList(CurrencyDataExt::ToWithMst(data.currency_list)) {}

// Keeps the order of the three lists: 2 cards, 1 item and 2 currencies give 5 entries, the last
// two `N`.
List<RARITY> GachaResultData::RarityList() const {
    return ToList(Concat(Select(m_cardList, CardRarity), Select(m_itemList, ItemRarity),
                         List<RARITY>(m_currencyList.size(), RARITY::N)));
}

} // namespace kelm
