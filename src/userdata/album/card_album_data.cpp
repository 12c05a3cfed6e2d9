/*
 * Joins the player's album records to their master rows. Card rows are looked up on first use,
 * while a memorial finds its own row and its story when built. The list helpers pick memorials by
 * card or by unlock terms through two shared predicates. `MemorialData` instead starts from a card
 * and checks the album for it.
 */
#include "userdata/album/card_album_data.h"

#include "userdata/managers/mng_card_album_data.h"

namespace kelm {

Ptr<CardMst> CardAlbumData::Mst() const {
    // A failed lookup leaves null, so the next call searches again.
    if (!m_mst) m_mst = CardTable::FindAtCardId(CardId());
    return m_mst;
}

// Works on a copy, so `Play` here does not mark the caller's record.
CardMemorialData::CardMemorialData(const CardMemorialDataP& data)
    : CardMemorialData(New<CardMemorialDataP>(data)) {}

// `m_mst` must be declared before `m_storyMst`: `StoryId()` reads it during the second lookup.
CardMemorialData::CardMemorialData(Ptr<CardMemorialDataP> data)
    : SharedWrapper(std::move(data)), m_mst(CardMemorialTable::Find(Data().card_id, Data().memorial_id)),
      m_storyMst(StoryTable::FindAtStoryId(StoryId())) {}

Ptr<CardMst> CardMemorialData::CardMst() const {
    if (!m_cardMst) m_cardMst = CardTable::FindAtCardId(CardId());
    return m_cardMst;
}

namespace {
auto OfCard(u32 cardId) {
    // Captured by value, because the predicate outlives this call.
    return [cardId](const Ptr<CardMemorialData>& memorial) { return memorial->CardId() == cardId; };
}
auto WithTerms(CARD_MEMORIAL_TERMS terms) {
    return [terms](const Ptr<CardMemorialData>& memorial) {
        return memorial->Mst() && memorial->Mst()->CardMemorialTerms() == terms;
    };
}
} // namespace

Ptr<CardMemorialData> CardMemorialDataExt::FindAtCardId(const PtrList<CardMemorialData>& list, u32 cardId) {
    return Find(list, OfCard(cardId));
}

PtrList<CardMemorialData> CardMemorialDataExt::FindAllAtCardId(const PtrList<CardMemorialData>& list,
                                                               u32 cardId) {
    return FindAll(list, OfCard(cardId));
}

Ptr<CardMemorialData> CardMemorialDataExt::FindAtTerms(const PtrList<CardMemorialData>& list,
                                                       CARD_MEMORIAL_TERMS terms) {
    return Find(list, WithTerms(terms));
}

PtrList<CardMemorialData> CardMemorialDataExt::FindAllAtTerms(const PtrList<CardMemorialData>& list,
                                                              CARD_MEMORIAL_TERMS terms) {
    return FindAll(list, WithTerms(terms));
}

MemorialData::MemorialData(Ptr<CardMst> cardMst, bool isAwaked)
    : m_cardMst(std::move(cardMst)), m_isAwaked(isAwaked) {
    const Ptr<CardAlbumData> entry = FindAtId(MngCardAlbumData::List(), m_cardMst->CardId());
    // Settled once, at construction. For a card owned but not awakened, the plain cell exists and
    // the awakened one does not.
    m_isExist = entry && (!isAwaked || entry->IsAwaked());
}

bool MemorialData::IsFilter(const List<MEMORIAL_FILTER_FLAG>& filterList) const {
    // Must keep the order of `MEMORIAL_FILTER_FLAG`, whose value is the index: `SR` is 2 and picks
    // `RARITY::SR`. A flag past the end makes `at` throw.
    constexpr std::array RARITIES = {RARITY::N, RARITY::R, RARITY::SR, RARITY::SSR};
    return PassesAny(filterList, [&](MEMORIAL_FILTER_FLAG flag) {
        return m_cardMst->Rarity() == RARITIES.at(static_cast<size_t>(flag));
    });
}

PtrList<MemorialData> MemorialDataExt::SortAtData(const PtrList<MemorialData>& list,
                                                  const MemorialSortData& data) {
    return FilterAndReverse(list, data);
}

} // namespace kelm
