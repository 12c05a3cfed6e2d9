#pragma once

#include "userdata/cards/card_data.h"

namespace kelm {

/// The operations over cards and card lists.
inline namespace CardDataExt {

/// One entry per id; null for 0 and for a card that is not in `cards`.
PtrList<CardData> ToListFromCardUniqIdList(const PtrList<CardData>& cards, const List<u64>& ids);
/// -1 if it is not there.
int FindIndexAtUniqId(const PtrList<CardData>& cards, u64 uniqId);
/// The first card whose idol stands at `position` by default, or null.
Ptr<CardData> FindAtDefaultPositionType(const PtrList<CardData>& cards, POSITION_TYPE position);

/// `card` unless it is null.
inline Ptr<CardData> GetOrDefault(const Ptr<CardData>& card, const Ptr<CardData>& defaultCard) {
    return card ? card : defaultCard;
}
/// The unique ids in order. Every element must be a card.
List<u64> ToCardUniqIdList(const PtrList<CardData>& cards);
/// The unique ids in order, with 0 for an empty slot.
inline List<u64> ToCardUniqIdListOrDefault(const PtrList<CardData>& cards) {
    return SelectUniqIdOrDefault(cards);
}

/// One own card per record, in order, made as the walk reaches it: every walk makes new cards.
template <std::ranges::view V>
auto ToWithMst(V records) {
    return ToWithMstOnDemand<CardData>(std::move(records));
}
/// The same with the given kinds, each card over its record itself (`PartsOf` gives the records of a list
/// inside a shared one), so that its setters write into it.
inline auto ToWithMst(const PtrList<CardDataP>& records, bool isSupport = false, bool isReward = false) {
    return ToWithMstOnDemand<CardData>(records, isSupport, isReward);
}

/// Empties `cards`, then makes one card over each record, in order.
void Set(PtrList<CardData>& cards, const PtrList<CardDataP>& records, bool isSupport = false,
         bool isReward = false);
/// Appends one card over each record.
void AddRange(PtrList<CardData>& cards, const PtrList<CardDataP>& records, bool isSupport = false,
              bool isReward = false);
/// Sets the first card of the record's unique id to the record; without one, nothing changes.
void Update(const PtrList<CardData>& cards, const CardDataP& record);
void SetIfNotNull(const Ptr<CardData>& card, const CardDataP& record);

/// What a card shows, or nothing for no card.
string GetCardNameIfNotNull(const Ptr<CardData>& card);
string GetHuriganaNameIfNotNull(const Ptr<CardData>& card);
u8 GetAbilitySlotIfNotNull(const Ptr<CardData>& card);
PtrList<AbilityData> GetAbilityListIfNotNull(const Ptr<IGetAbilityData>& abilities);
PtrList<AbilityMst> GetAbilityMstListWithoutNullIfNotNull(const Ptr<CardData>& card);
PtrList<CostumeData> GetCostumeListIfNotNull(const Ptr<CardData>& card);
PtrList<CostumeData> GetCostumeListWithoutNullIfNotNull(const Ptr<CardData>& card);
Ptr<CostumeData> GetCostumeDataIfNotNull(const Ptr<IGetCostumeData>& costumes, COSTUME_TYPE type);

/// Sums pass over null cards.
u32 GetTotalParam(const PtrList<CardData>& cards);
u32 GetVocalParam(const PtrList<CardData>& cards);
u32 GetDanceParam(const PtrList<CardData>& cards);
u32 GetStyleParam(const PtrList<CardData>& cards);
u32 GetTotalSellPrice(const PtrList<CardData>& cards);
bool ContainsRare(const PtrList<CardData>& cards);
/// More cards than the player's box holds.
bool IsOver(const PtrList<CardData>& cards);

/// One line per card, "メイン" for the first five and "アンダー" after, with the position each would take.
string ToBattleCardInfo(const PtrList<CardData>& cards);

/// Ascending by the key (newest first for `DATE_TIME`), then by card id; a value that names no key
/// leaves the order.
PtrList<CardData> OrderByAtType(PtrList<CardData> cards, CardSortType type);
/// Stably by `key`, and cards of one key by ascending card id.
PtrList<CardData> ThenByAtCardId(PtrList<CardData> cards, const Func<i64(const CardData&)>& key);
/// Strongest first; `NONE` compares the total, and a value that names no parameter leaves the order.
PtrList<CardData> OrderByAtParamType(PtrList<CardData> cards, PARAM_TYPE type);
PtrList<CardData> SortAtData(const PtrList<CardData>& cards, const CardSortData& data);

} // namespace CardDataExt

} // namespace kelm
