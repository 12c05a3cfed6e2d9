#pragma once

#include "core/date_time.h"
#include "master/items/gacha.h"
#include "protocol/messages/gacha.h"
#include "userdata/items/currency_data.h"
#include "userdata/items/reward_data.h"

namespace kelm {

/// Whether the player can pay for a draw with the gacha's currency, or with one of its tickets.
bool HasCurrency(const GachaMst& gacha);
bool HasTicket(const GachaMst& gacha);
/// How many draws currency and tickets together pay for.
u32 RunnableCount(const GachaMst& gacha);

/// What an offered gacha and a history row both read from the gacha's row.
template <class Payload>
class GachaRecord : public Wrapper<Payload> {
public:
    explicit GachaRecord(const Payload& data) : Wrapper<Payload>(data), m_mst(FindMst(data.gacha_id)) {}

    u32 GachaId() const { return this->m_data.gacha_id; }
    /// An empty row for an unknown gacha, whose master-derived values are then those of no gacha.
    const Ptr<GachaMst>& Mst() const { return m_mst; }
    KELM_FORWARD(*m_mst, GachaName, GachaDetail, GachaType, LineupId, ConsumeType, Price, DischargeNum,
                 SrOverNum, CanBulk, StepUpId, IsSingle, IsMulti, IsTicket)
    bool HasCurrency() const { return kelm::HasCurrency(*m_mst); }
    bool HasTicket() const { return kelm::HasTicket(*m_mst); }
    u32 RunnableCount() const { return kelm::RunnableCount(*m_mst); }

private:
    static Ptr<GachaMst> FindMst(u32 gachaId) {
        Ptr<GachaMst> row = GachaTable::FindAtGachaId(gachaId);
        return row ? row : New<GachaMst>();
    }

    Ptr<GachaMst> m_mst;
};

/// A gacha on offer to the player.
class GachaData : public GachaRecord<GachaDataP> {
public:
    /// The times are converted here, once: a later change of the payload does not move them.
    explicit GachaData(const GachaDataP& data);
    KELM_FORWARD(*Mst(), GachaGroupId, DailyOncePrice, TicketItemIdList, SortId, IsFriend, IsTutorial,
                 IsExpire)
    /// Draws made so far.
    u32 Count() const { return m_data.count; }
    /// Today's once-a-day draw is still open.
    bool IsDailyFree() const { return m_data.daily_once_flag == 1; }
    u32 EndTimeUt() const { return m_data.end_time; }
    const DateTime& BeginTime() const { return m_beginTime; }
    const DateTime& EndTime() const { return m_endTime; }
    /// The size of the next draw: a friend gacha takes as many as can be paid for, up to its limit.
    u32 RealDischargeNum() const;
    bool CanRunFriend() const { return IsFriend() && RunnableCount() != 0; }
    /// Local bookkeeping after a draw, until the next list arrives.
    void Run() { ++m_data.count; }
    void RunOnce();

private:
    DateTime m_beginTime, m_endTime;
};

class GachaHistoryData : public GachaRecord<GachaHistoryDataP> {
public:
    explicit GachaHistoryData(const GachaHistoryDataP& data);
    u32 CreatedUt() const { return m_data.created; }
    /// Converted once, at construction.
    const DateTime& Created() const { return m_created; }
    const Ptr<kelm::RewardData>& RewardData() const { return m_rewardData; }

private:
    DateTime m_created;
    Ptr<kelm::RewardData> m_rewardData;
};

/// One line of the odds.
class GachaRateDetailData : public Wrapper<GachaRateDetailDataP> {
public:
    explicit GachaRateDetailData(const GachaRateDetailDataP& data);
    const Ptr<kelm::RewardData>& RewardData() const { return m_rewardData; }
    const string& Rate() const { return m_data.rate; }
    /// 0 if the text is no number. Read once: the odds screen groups and orders the lines by it.
    float RateFloat() const;

private:
    Ptr<kelm::RewardData> m_rewardData;
    mutable optional<float> m_rateFloat;
};

/// The odds of a gacha, as texts to show.
class GachaRateData : public Wrapper<GachaRateDataP> {
public:
    explicit GachaRateData(const GachaRateDataP& data);
    const PtrList<GachaRateDetailData>& GachaRateDetailList() const { return m_details; }
    const string& SsrRate() const { return m_data.ssr_rate; }
    const string& SrRate() const { return m_data.sr_rate; }
    const string& RRate() const { return m_data.r_rate; }
    const string& NRate() const { return m_data.n_rate; }
    const string& ItemRate() const { return m_data.item_rate; }
    const string& CurrencyRate() const { return m_data.currency_rate; }

private:
    PtrList<GachaRateDetailData> m_details;
};

/// What a draw gave, in the order in which it is revealed: the rarest cards and items last.
class GachaResultData : public Wrapper<RecvGachaResultInfoR> {
public:
    explicit GachaResultData(const RecvGachaResultInfoR& data = {});
    const PtrList<RewardCardData>& CardList() const { return m_cardList; }
    const PtrList<RewardItemData>& ItemList() const { return m_itemList; }
    const PtrList<CurrencyData>& CurrencyList() const { return m_currencyList; }
    int RewardCount() const { return m_cardList.Count() + m_itemList.Count() + m_currencyList.Count(); }
    /// Of the cards, the items and the currencies, which count as `N`.
    List<RARITY> RarityList() const;

private:
    PtrList<RewardCardData> m_cardList;
    PtrList<RewardItemData> m_itemList;
    PtrList<CurrencyData> m_currencyList;
};

} // namespace kelm
