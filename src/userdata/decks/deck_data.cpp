/*
 * Resolves a deck's stored ids to cards and swaps ids inside one list or between the main and
 * under lists. The card getters look the ids up in MngCardData on every call, so no resolved card
 * is kept here. The edits all end in MainDeckData::Edit, which writes straight into the list it is
 * given.
 */
#include "userdata/decks/deck_data.h"

#include "master/cards/deck_rank.h"
#include "userdata/cards/card_list.h"
#include "userdata/managers/mng_card_data.h"

namespace kelm {

namespace {

// Changes the target list first, then puts `before` where `after` stood in the other list. With
// ids {1, 2} and otherIds {6, 7}, placing 7 over 1 gives {7, 2} and {6, 1}. If `after` is in
// neither list, `before` simply leaves the deck.
void EditBoth(List<u64>& ids, List<u64>& otherIds, POSITION_TYPE position, u64 before, u64 after) {
    MainDeckData::Edit(ids, ToIndex(position), before, after);
    // Id 0 counts too: a card that is taken out moves to the other list's first empty position.
    const int from = IndexOf(otherIds, after);
    if (from >= 0) MainDeckData::Edit(otherIds, from, after, before);
}

} // namespace

PtrList<CardData> IDeckData::CardList() const {
    return ToListFromCardUniqIdList(MngCardData::List(), CardUniqIdList());
}

PtrList<CardData> IDeckData::UnderCardList() const {
    return ToListFromCardUniqIdList(MngCardData::List(), UnderCardUniqIdList());
}

PtrList<CardData> IDeckData::AllCardList() const {
    return ToList(Concat(CardList(), UnderCardList()));
}

Ptr<CardData> IDeckData::Center() const {
    const List<u64>& ids = CardUniqIdList();
    return ids.empty() ? nullptr : MngCardData::Find(ids[0]);
}

bool IDeckData::ContainsMain(u64 cardUniqId) const {
    return kelm::Contains(CardUniqIdList(), cardUniqId);
}

bool IDeckData::ContainsUnder(u64 cardUniqId) const {
    return kelm::Contains(UnderCardUniqIdList(), cardUniqId);
}

u32 IDeckData::TotalParam() const {
    return GetTotalParam(AllCardList());
}

RANK IDeckData::Rank() const {
    return DeckRankTable::GetRank(AllCardList());
}

void MainDeckData::Edit(List<u64>& list, int index, u64 before, u64 after) {
    // Searching for 0 would put `before` into another empty position of the same list instead of
    // taking it out.
    const int from = after == 0 ? -1 : IndexOf(list, after);
    // This write comes first so that `after` stays when it already stands at `index`. The caller
    // must pass an `index` within the list and the `before` that stands there.
    if (from >= 0) list[from] = before;
    list[index] = after;
}

void MainDeckData::EditMainCard(POSITION_TYPE position, u64 before, u64 after) {
    EditBoth(m_data->card_uniqid_list, m_data->under_card_uniqid_list, position, before, after);
}

void MainDeckData::EditUnderCard(POSITION_TYPE position, u64 before, u64 after) {
    EditBoth(m_data->under_card_uniqid_list, m_data->card_uniqid_list, position, before, after);
}

// Order counts: the same cards in other positions compare as different. Deck names are not
// compared.
bool MainDeckData::IsEqualCardUniqIdList(const MainDeckData& other) const {
    return CardUniqIdList() == other.CardUniqIdList() && UnderCardUniqIdList() == other.UnderCardUniqIdList();
}

namespace IDeckDataExt {

bool IsAnyDeck(const PtrList<IDeckData>& decks, const CardData& card) {
    return Any(decks, [&](const Ptr<IDeckData>& deck) { return deck->Contains(card.UniqId()); });
}

bool IsAnyDeckMain(const PtrList<IDeckData>& decks, const CardData& card) {
    return Any(decks, [&](const Ptr<IDeckData>& deck) { return deck->ContainsMain(card.UniqId()); });
}

bool IsAnyDeckUnder(const PtrList<IDeckData>& decks, const CardData& card) {
    return Any(decks, [&](const Ptr<IDeckData>& deck) { return deck->ContainsUnder(card.UniqId()); });
}

} // namespace IDeckDataExt

} // namespace kelm
