#pragma once

#include <concepts>

#include "master/items/reward.h"
#include "protocol/records/reward_records.h"
#include "userdata/cards/card_data.h"
#include "userdata/items/item_data.h"

namespace kelm {

struct LoginBonusRewardMst;

// What a reward is called; empty when its row is missing. A card reward that carries its card record
// (`cardData`) takes that card's name; else the row of the id among the cards without the tutorial's. A
// costume names the idol it is for, unless `charaId` is 0.
inline namespace RewardTypeExt {
string ToMultilineName(REWARD_TYPE type, u64 rewardId, const Ptr<CardData>& cardData = {}, u32 charaId = 0);
/// As ToMultilineName, with a costume's name on one line.
string ToName(REWARD_TYPE type, u64 rewardId, const Ptr<CardData>& cardData = {}, u32 charaId = 0);
/// The reading that lists are sorted by.
string ToHuriganaName(REWARD_TYPE type, u64 rewardId, const Ptr<CardData>& cardData = {}, u32 charaId = 0);
/// How many more of the reward the player can hold.
int GetFreeSpace(REWARD_TYPE type, u64 rewardId);
} // namespace RewardTypeExt

/// Anything that the player can be given. The record is shared with whoever handed it in.
class RewardData {
public:
    RewardData(Ptr<RewardDataP> data, bool isPositionFix);
    /// Holds a record of its own.
    RewardData(RewardDataP data, bool isPositionFix);
    RewardData(REWARD_TYPE type, string_view rewardId, u32 amount, bool isPositionFix);
    /// From a row of any reward table. Expeditions show their least amount.
    template <class Row>
    requires requires(Row row) { row.RewardId().size(); }
    explicit RewardData(const Row& row)
        : RewardData(row.RewardType(), row.RewardId(), AmountOf(row), IsPositionFixOf(row)) {}

    const RewardDataP& Data() const { return *m_data; }
    REWARD_TYPE RewardType() const { return m_data->reward_type; }
    u64 RewardId() const { return m_data->reward_id; }
    u32 Id() const { return static_cast<u32>(m_data->reward_id); }
    u32 CostumeId() const { return Id(); }
    u32 CharaId() const { return m_data->chara_id; }
    u32 Amount() const { return m_data->reward_amount; }
    u32 RewardTypeSortId() const { return ToSortId(RewardType()); }
    /// Equal for rewards of one type and id, whatever their amount.
    i32 HashCode() const;

    bool IsCard() const { return RewardType() == REWARD_TYPE::CARD; }
    bool IsItem() const { return RewardType() == REWARD_TYPE::ITEM; }
    bool IsCurrency() const { return RewardType() == REWARD_TYPE::CURRENCY; }
    bool IsCostume() const { return RewardType() == REWARD_TYPE::COSTUME; }
    bool IsCurrency(CURRENCY_TYPE type) const { return IsCurrency() && RewardId() == static_cast<u64>(type); }
    bool IsFreeCurrency() const { return IsCurrency(CURRENCY_TYPE::FREE); }
    bool IsFriendCurrency() const { return IsCurrency(CURRENCY_TYPE::FRIEND); }
    bool IsBillingCurrency() const { return IsCurrency(CURRENCY_TYPE::BILLING); }
    bool IsBattleMedalCurrency() const { return IsCurrency(CURRENCY_TYPE::BATTLE_MEDAL); }

    /// The card of a card reward: the one that the server named, else a new one of that id.
    const Ptr<kelm::CardData>& CardData() const { return m_cardData; }
    /// Whether the server named it, as the record stood when the reward was made.
    bool HasCardData() const { return m_hasCardData; }
    bool HasNotCardData() const { return !m_hasCardData; }
    /// Whether the card's best position is settled, so that its detail may show it.
    bool IsPositionFix() const { return m_isPositionFix; }
    void SetIsPositionFix(bool isPositionFix) { m_isPositionFix = isPositionFix; }
    Ptr<kelm::ItemMst> ItemMst() const;

    /// These may hold line breaks, except a costume's `Name`. An unknown reward has empty texts. Each is
    /// made on its first read and kept, whatever later happens to the record or the tables.
    const string& Name() const;
    const string& MultilineName() const;
    const string& HuriganaName() const;
    const string& SpriteName() const;

private:
    u64 NamedId() const { return IsCard() ? m_cardData->CardId() : RewardId(); }
    template <class Row>
    static u32 AmountOf(const Row& row) {
        if constexpr (requires { row.RewardAmountMin(); })
            return row.RewardAmountMin();
        else
            return row.RewardAmount();
    }
    template <class Row>
    static bool IsPositionFixOf(const Row& row) {
        // A login bonus never promises a position, whatever its row says.
        if constexpr (requires { row.PositionFixFlag(); } && !std::same_as<Row, LoginBonusRewardMst>)
            return row.PositionFixFlag() == 1;
        else
            return false;
    }

    Ptr<RewardDataP> m_data;
    Ptr<kelm::CardData> m_cardData;
    mutable optional<string> m_name, m_multilineName, m_huriganaName, m_spriteName;
    bool m_hasCardData = false;
    bool m_isPositionFix;
};

/// One reward for each row of a reward table.
template <class Row>
PtrList<RewardData> ToRewardList(const PtrList<Row>& rows) {
    return Select(rows, [](const Ptr<Row>& row) { return New<RewardData>(*row); });
}
/// The operations over reward lists.
inline namespace RewardDataExt {

/// A reward over each wire record, in order; the server's rewards are all fixed in place.
template <std::same_as<RewardData> T>
PtrList<T> ToWithMst(const PtrList<RewardDataP>& records) {
    return Select(records, [](const Ptr<RewardDataP>& record) { return New<RewardData>(record, true); });
}
/// The same over records that nobody else holds, such as those that `Pack` made.
template <std::same_as<RewardData> T>
PtrList<T> ToWithMst(List<RewardDataP>&& records) {
    PtrList<T> rewards;
    rewards.reserve(records.size());
    for (RewardDataP& record : records) rewards.push_back(New<RewardData>(std::move(record), true));
    return rewards;
}
/// One record for each type and id, in order of first appearance, with the amounts summed.
List<RewardDataP> Pack(const PtrList<RewardData>& rewards);
/// Stably by `RewardTypeSortId`, then by reward id: currencies first, then cards, items and costumes.
PtrList<RewardData> OrderByTypeAndId(PtrList<RewardData> rewards);

} // namespace RewardDataExt

/// A card that was drawn or dropped.
class RewardCardData : public SharedWrapper<RewardCardDataP> {
public:
    explicit RewardCardData(const RewardCardDataP& data) : RewardCardData(New<RewardCardDataP>(data)) {}
    /// Over the record handed in, not a copy of it.
    explicit RewardCardData(Ptr<RewardCardDataP> data);
    const Ptr<kelm::CardData>& CardData() const { return m_cardData; }
    bool IsNew() const { return m_data->new_flag == 1; }

private:
    Ptr<kelm::CardData> m_cardData;
};

/// Items that were drawn or dropped.
class RewardItemData : public SharedWrapper<RewardItemDataP>, public IItemData {
public:
    explicit RewardItemData(const RewardItemDataP& data) : RewardItemData(New<RewardItemDataP>(data)) {}
    /// Over the record handed in, not a copy of it. Looks the item's row up once.
    explicit RewardItemData(Ptr<RewardItemDataP> data);
    /// Null for an unknown item.
    const Ptr<ItemMst>& Mst() const override { return m_mst; }
    u32 ItemId() const { return m_data->item_id; }
    u8 Amount() const { return m_data->amount; }

private:
    Ptr<ItemMst> m_mst;
};

KELM_TO_WITH_MST(RewardCardDataExt, RewardCardData)
KELM_TO_WITH_MST(RewardItemDataExt, RewardItemData)

} // namespace kelm
