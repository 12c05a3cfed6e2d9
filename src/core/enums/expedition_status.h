#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The state of the player's expedition.
KELM_ENUM(EXPEDITION_STATUS, NONE, RUNNING, COMPLETE, SIZEOF);
KELM_ENUM_COMMENTS(EXPEDITION_STATUS, "なし", "実行中", "完了");
using ExpeditionStatusUtils = SizeofEnumUtils<EXPEDITION_STATUS>;
using ExpeditionStatusComparer = EnumComparer<EXPEDITION_STATUS>;

} // namespace kelm
