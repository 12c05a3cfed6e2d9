#pragma once

#include "base/enum.h"

namespace kelm {

/// How far a shared live has come.
KELM_ENUM(MULTI_LIVE_STATUS, NONE, PLAYING, END);
KELM_ENUM_COMMENTS(MULTI_LIVE_STATUS, "なし", "プレイ中", "終了");
using MultiLiveStatusUtils = EnumUtils<MULTI_LIVE_STATUS>;
using MultiLiveStatusComparer = EnumComparer<MULTI_LIVE_STATUS>;

} // namespace kelm
