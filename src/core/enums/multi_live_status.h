#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// How far a shared live has come.
KELM_ENUM(MULTI_LIVE_STATUS, NONE, PLAYING, END, SIZEOF);
KELM_ENUM_COMMENTS(MULTI_LIVE_STATUS, "なし", "プレイ中", "終了");
using MultiLiveStatusUtils = SizeofEnumUtils<MULTI_LIVE_STATUS>;
using MultiLiveStatusComparer = EnumComparer<MULTI_LIVE_STATUS>;

} // namespace kelm
