#pragma once

#include "base/list.h"

namespace kelm {

/// Finds what the game would pass over in silence in the tables of `folder`: missing files, cells that do not
/// convert, ids that point at no row, texts without wording, and rows that the game cannot do without.
/// Each problem begins with its file, and its line where it has one. The tables are left loaded from
/// `folder`.
List<string> CheckMasterData(const string& folder);

} // namespace kelm
