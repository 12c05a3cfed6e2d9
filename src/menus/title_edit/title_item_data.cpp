/*
 * Builds the entries of the title list from the master table and the owned ids, then filters,
 * sorts and pads them.
 */
#include "menus/title_edit/title_item_data.h"

#include "core/sequence.h"

namespace kelm::title_edit {

bool TitleItemUIData::IsFilter(const List<TITLE_FILTER_FLAG>& filters) const {
    // No filter passes everything, and so does choosing both flags, since a title is either owned
    // or not.
    return filters.empty() || (m_isHave && Contains(filters, TITLE_FILTER_FLAG::HAVE)) ||
           (!m_isHave && Contains(filters, TITLE_FILTER_FLAG::NOT_HAVE));
}

List<TitleItemUIData> CreateList(const PtrList<TitleMst>& titles, const List<u32>& haveIds) {
    List<TitleItemUIData> list;
    for (const Ptr<TitleMst>& mst : titles) {
        const bool isHave = Contains(haveIds, mst->TitleId());
        const bool isEvent = mst->EventFlag() == 1;
        // An event title stays out of the list until the player has it.
        if (isEvent && !isHave) continue;
        list.push_back({mst->TitleId(), mst, isHave, isEvent, !isEvent});
    }
    return list;
}

List<TitleItemUIData> TitleItemUIDataExt::SortAtData(const List<TitleItemUIData>& list,
                                                     const TitleSortData& sortData) {
    List<TitleItemUIData> sorted =
        FindAll(list, [&](const TitleItemUIData& item) { return item.IsFilter(sortData.FilterList()); });
    SortBy(sorted, [](const TitleItemUIData& item) { return item.m_titleMst->SortId(); });
    // Reversing the whole result also reverses titles that share a sort id.
    if (sortData.IsDesc()) std::ranges::reverse(sorted);
    return sorted;
}

// With 3 columns, 7 entries become 9 and none become 3; a column count below 1 is treated as 1.
void PadToRows(List<TitleItemUIData>& list, int columns) {
    if (list.empty()) list.push_back({});
    while (list.Count() % std::max(columns, 1) != 0) list.push_back({});
}

} // namespace kelm::title_edit
