/*
 * Builds card lists over wire records, finds and updates cards in them, reads values that may be
 * absent, and sums, sorts and filters. A null entry can stand for an empty slot, so the id and
 * position searches test each pointer before using it. The sorts take their list by value and
 * return the ordered one, leaving the caller's alone. Sorting for display runs in layers:
 * `SortAtData` calls `OrderByAtType`, which turns the sort type into a number with `SortKey`, and
 * `ThenByAtCardId` breaks ties; filter and direction come last.
 */
#include "userdata/cards/card_list.h"

#include "core/enums/position_type_text.h"
#include "core/strings.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

inline namespace CardDataExt {

namespace {

i64 SortKey(const CardData& card, CardSortType type) {
    switch (type) {
    // Widened to signed before the negation, so that later times give smaller keys: 2000 becomes
    // -2000 and sorts ahead of 1000, which becomes -1000.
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
    // Null entries never match but still count, so the index fits `cards` as it stands: in {null,
    // A, B}, B is at 2.
    return FindIndex(cards, [=](const Ptr<CardData>& card) { return card && card->UniqId() == uniqId; });
}

Ptr<CardData> FindAtDefaultPositionType(const PtrList<CardData>& cards, POSITION_TYPE position) {
    return Find(cards,
                [=](const Ptr<CardData>& card) { return card && card->DefaultPositionType() == position; });
}

List<u64> ToCardUniqIdList(const PtrList<CardData>& cards) {
    return Select(cards, [](const Ptr<CardData>& card) { return card->UniqId(); });
}

void Set(PtrList<CardData>& cards, const PtrList<CardDataP>& records, bool isSupport, bool isReward) {
    // `AddRange` only appends, so without this the old cards would stay in front of the new ones.
    cards.clear();
    AddRange(cards, records, isSupport, isReward);
}

void AddRange(PtrList<CardData>& cards, const PtrList<CardDataP>& records, bool isSupport, bool isReward) {
    // The source makes its cards during the walk, so one pass both creates and stores them; a
    // second pass would give other card objects over the same records.
    for (Ptr<CardData> card : ToWithMst(records, isSupport, isReward)) cards.push_back(std::move(card));
}

void Update(const PtrList<CardData>& cards, const CardDataP& record) {
    // A miss comes back as null, which `SetIfNotNull` ignores.
    SetIfNotNull(FindAtUniqId(cards, record.card_uniqid), record);
}

void SetIfNotNull(const Ptr<CardData>& card, const CardDataP& record) {
    if (card) card->Set(record);
}

string GetCardNameIfNotNull(const Ptr<CardData>& card) {
    return card ? card->CardName() : string();
}

string GetHuriganaNameIfNotNull(const Ptr<CardData>& card) {
    return card ? card->HuriganaName() : string();
}

u8 GetAbilitySlotIfNotNull(const Ptr<CardData>& card) {
    return card ? card->AbilitySlot() : 0;
}

PtrList<AbilityData> GetAbilityListIfNotNull(const Ptr<IGetAbilityData>& abilities) {
    return abilities ? abilities->AbilityList() : PtrList<AbilityData>();
}

PtrList<AbilityMst> GetAbilityMstListWithoutNullIfNotNull(const Ptr<CardData>& card) {
    return card ? card->AbilityMstListWithoutNull() : PtrList<AbilityMst>();
}

PtrList<CostumeData> GetCostumeListIfNotNull(const Ptr<CardData>& card) {
    return card ? card->CostumeList() : PtrList<CostumeData>();
}

PtrList<CostumeData> GetCostumeListWithoutNullIfNotNull(const Ptr<CardData>& card) {
    return card ? card->CostumeListWithoutNull() : PtrList<CostumeData>();
}

Ptr<CostumeData> GetCostumeDataIfNotNull(const Ptr<IGetCostumeData>& costumes, COSTUME_TYPE type) {
    return costumes ? costumes->GetCostumeData(type) : nullptr;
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
    // Compares the raw size: null entries count as well, and a list of exactly `MaxCard()` is not
    // over.
    return cards.size() > MngPlayerData::MaxCard();
}

PtrList<CardData> OrderByAtType(PtrList<CardData> cards, CardSortType type) {
    // A stored or cast value that names no key leaves the list as it came.
    if (!Contains(EnumValues<CardSortType>(), type)) return cards;
    // Rarity and parameters run from low to high here; the strongest come first only once the
    // result is reversed.
    return ThenByAtCardId(std::move(cards), [=](const CardData& card) { return SortKey(card, type); });
}

PtrList<CardData> ThenByAtCardId(PtrList<CardData> cards, const Func<i64(const CardData&)>& key) {
    // Pairs compare the key first and the id second: (5, 12) comes before (5, 30), and both come
    // before (7, 1).
    return SortedByKey(std::move(cards),
                       [&](const CardData& card) { return std::pair(key(card), card.CardId()); });
}

PtrList<CardData> OrderByAtParamType(PtrList<CardData> cards, PARAM_TYPE type) {
    if (!ContainsAny(type, PARAM_TYPE::NONE, PARAM_TYPE::VOCAL, PARAM_TYPE::DANCE, PARAM_TYPE::STYLE))
        return cards;
    return SortedByKey(std::move(cards), [=](const CardData& card) {
        // Negated in a signed type so that an ascending sort puts the highest first: 300 and 200
        // become -300 and -200. Card ids play no part here.
        return -i64{type == PARAM_TYPE::NONE ? card.TotalParam() : card.GetParam(type)};
    });
}

string ToBattleCardInfo(const PtrList<CardData>& cards) {
    List<string> lines;
    for (const auto& card : NotNull(cards)) {
        // Counts the lines written so far, not the place in `cards`, so a null closes up: in {A,
        // null, B}, B gets 1.
        const int i = static_cast<int>(lines.size());
        // The sixth to tenth cards take the same five positions again: for i = 7 the label is
        // "アンダー" and the position index is 7 % 5 = 2.
        lines.push_back(fmt::format("{}    {}    {}", i < 5 ? "メイン" : "アンダー",
                                    PositionTypeUtils::ToComment(PositionTypeExt::FromIndex(i % 5)),
                                    card->CardName()));
    }
    return Join("\n", lines);
}

PtrList<CardData> SortAtData(const PtrList<CardData>& cards, const CardSortData& data) {
    // Reversing comes after the sort and turns the tie-break too: in descending order the higher
    // card id leads within one key, and `DATE_TIME` shows the oldest first.
    return FilterAndReverse(OrderByAtType(cards, data.SortType()), data,
                            [&](const CardData& card) { return card.IsFilter(data); });
}

} // namespace CardDataExt

} // namespace kelm
