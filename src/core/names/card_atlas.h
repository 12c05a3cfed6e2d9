#pragma once

#include "core/names/name_table.h"

/// A card's icon is named by its CardIconId in card.csv, so this atlas has no fixed names.
namespace kelm::CardAtlas {

KELM_PATTERNS((get_awake, "awake_{0}"))

} // namespace kelm::CardAtlas
