/*
 * Builds an idol's grid of card forms, and from such a grid the list of cards to page through. The
 * grid may hold null slots, which the second step drops before it reads an entry.
 */
#include "story/memorial/memorial_list.h"

#include "core/sequence.h"
#include "master/cards/card.h"

namespace kelm::memorial {

PtrList<MemorialData> CreateMemorialList(u32 charaId, const MemorialSortData& sort, int columns) {
    const PtrList<CardMst> cards =
        FindAll(CardTable::ListWithoutTutorial(), [charaId](const Ptr<CardMst>& card) {
            return card->IsNotTutorialOnly() && card->CharaId() == charaId;
        });
    PtrList<MemorialData> entries;
    for (const bool isAwaked : {false, true})
        for (const Ptr<CardMst>& card : cards) entries.push_back(New<MemorialData>(card, isAwaked));
    // False sorts before true, so cards 7 and 3 come out as 3 plain, 3 awakened, 7 plain, 7
    // awakened.
    SortBy(entries, [](const Ptr<MemorialData>& entry) {
        return std::pair(entry->m_cardMst->CardId(), entry->m_isAwaked);
    });
    PtrList<MemorialData> sorted = MemorialDataExt::SortAtData(entries, sort);
    // Padding comes after the sort, so the nulls stay at the end.
    FillEmpty(sorted, columns);
    return sorted;
}

PtrList<CardMst> CreatePagingList(const PtrList<MemorialData>& grid) {
    const PtrList<MemorialData> owned =
        FindAll(grid, [](const Ptr<MemorialData>& entry) { return entry && entry->m_isExist; });
    return Select(Distinct(owned, [](const Ptr<MemorialData>& entry) { return entry->m_cardMst->CardId(); }),
                  &MemorialData::m_cardMst);
}

} // namespace kelm::memorial
