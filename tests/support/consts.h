#pragma once

#include "master/player/const.h"

namespace kelm {

/// Loads the tuning numbers and forgets the rows that earlier reads kept, so that a case can try other
/// numbers than the case before it in the same program. The game itself never forgets them.
inline void LoadConsts(string_view csv) {
    ConstTable::LoadFromCsv(csv);
    ConstIdExt::m_list.clear();
}

} // namespace kelm
