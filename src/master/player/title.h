#pragma once

#include "master/table.h"

namespace kelm {

/// An honour that a player wears on the profile. Event titles are listed only once they are owned.
KELM_TABLE(Title, "title", (u32, TitleId, titleId), (string, TitleName, titleName),
           (string, SpriteName, spriteName), (string, TitleDetail, titleDetail), (u32, EventFlag, eventFlag),
           (u32, SortId, sortId));

} // namespace kelm
