#pragma once

#include "master/table.h"

namespace kelm {

/// An honour that a player wears on the profile. Event titles are listed only once they are owned.
KELM_TABLE(Title, "title", (u32, TitleId), (string, TitleName), (string, SpriteName), (string, TitleDetail),
           (u32, EventFlag), (u32, SortId));

} // namespace kelm
