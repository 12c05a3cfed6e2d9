#pragma once

#include "userdata/album/card_album_data.h"

namespace kelm::memorial {

/// An idol's cards, plain then awakened, by id; filtered and ordered by `sort`, then padded with empty slots
/// (null) to whole rows of `columns`, and to one row at least.
PtrList<MemorialData> CreateMemorialList(u32 charaId, const MemorialSortData& sort, int columns);
/// Each card of the grid that the player has, once, in the grid's order.
PtrList<CardMst> CreatePagingList(const PtrList<MemorialData>& grid);

} // namespace kelm::memorial
