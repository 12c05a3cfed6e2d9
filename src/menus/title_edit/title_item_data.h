#pragma once

#include "master/player/title.h"
#include "userdata/player/title_data.h"

namespace kelm::title_edit {

/// A title that the list may offer. An empty one pads the compact grid's last row.
struct TitleItemUIData {
    u32 m_titleId = 0;
    Ptr<TitleMst> m_titleMst;
    bool m_isHave = false;
    bool m_isEvent = false;
    bool m_isNotEvent = false;

    bool IsEmpty() const { return !m_titleMst; }
    bool IsFilter(const List<TITLE_FILTER_FLAG>& filters) const;
};

/// One entry per title of `titles`, in their order, leaving out the event titles that are not in `haveIds`.
List<TitleItemUIData> CreateList(const PtrList<TitleMst>& titles, const List<u32>& haveIds);

namespace TitleItemUIDataExt {
/// The titles that pass the filter, by their sort id (ties in table order), reversed when descending. There
/// is no sort type to choose.
List<TitleItemUIData> SortAtData(const List<TitleItemUIData>& list, const TitleSortData& sortData);
} // namespace TitleItemUIDataExt

/// Pads `list` with empty entries to whole rows of `columns`, and an empty list to one such row.
void PadToRows(List<TitleItemUIData>& list, int columns);

} // namespace kelm::title_edit
