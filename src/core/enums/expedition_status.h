#pragma once

#include "base/enum.h"

namespace kelm {

/// The state of the player's expedition.
KELM_ENUM(EXPEDITION_STATUS, NONE, RUNNING, COMPLETE);
KELM_ENUM_COMMENTS(EXPEDITION_STATUS, "なし", "実行中", "完了");
using ExpeditionStatusUtils = EnumUtils<EXPEDITION_STATUS>;
using ExpeditionStatusComparer = EnumComparer<EXPEDITION_STATUS>;

} // namespace kelm
