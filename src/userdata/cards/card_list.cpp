#include "userdata/cards/card_list.h"

#include "userdata/managers/mng_player_data.h"

namespace kelm {

namespace {

i64 SortKey(const CardData& card, CardSortType type) {
    switch (type) {
    case CardSortType::DATE_TIME: return -i64{card.Created()};
    case CardSortType::RARITY: return static_cast<i64>(card.Rarity());
    default: return card.GetParam(type);
    }
}

} // namespace

PtrList<CardData> ToListFromCardUniqIdList(const PtrList<CardData>& cards, const List<u64>& ids) {
    return Select(ids, [&](u64 id) { return id == 0 ? nullptr : FindAtUniqId(cards, id); });
}

int FindIndexAtUniqId(const PtrList<CardData>& cards, u64 uniqId) {
    return FindIndex(cards, [=](const Ptr<CardData>& card) { return card && card->UniqId() == uniqId; });
}

u32 GetTotalParam(const PtrList<CardData>& cards) {
    return SumOf(cards, &CardData::TotalParam);
}

u32 GetVocalParam(const PtrList<CardData>& cards) {
    return SumOf(cards, &CardData::Vocal);
}

u32 GetDanceParam(const PtrList<CardData>& cards) {
    return SumOf(cards, &CardData::Dance);
}

u32 GetStyleParam(const PtrList<CardData>& cards) {
    return SumOf(cards, &CardData::Style);
}

u32 GetTotalSellPrice(const PtrList<CardData>& cards) {
    return SumOf(cards, &CardData::SellPrice);
}

bool ContainsRare(const PtrList<CardData>& cards) {
    return Any(NotNull(cards), &CardData::IsRare);
}

bool IsOver(const PtrList<CardData>& cards) {
    return cards.size() > MngPlayerData::MaxCard();
}

PtrList<CardData> OrderByAtType(PtrList<CardData> cards, CardSortType type) {
    return SortedByKey(std::move(cards),
                       [=](const CardData& card) { return std::pair(SortKey(card, type), card.CardId()); });
}

PtrList<CardData> OrderByAtParamType(PtrList<CardData> cards, PARAM_TYPE type) {
    return SortedByKey(std::move(cards), [=](const CardData& card) {
        return -i64{type == PARAM_TYPE::NONE ? card.TotalParam() : card.GetParam(type)};
    });
}

PtrList<CardData> SortAtData(const PtrList<CardData>& cards, const CardSortData& data) {
    return FilterAndReverse(OrderByAtType(cards, data.SortType()), data,
                            [&](const CardData& card) { return card.IsFilter(data); });
}

} // namespace kelm
