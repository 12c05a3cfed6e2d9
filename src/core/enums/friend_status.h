#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// How another player stands to this one.
KELM_ENUM(FRIEND_STATUS, NONE, REQUEST, PENDING, FRIEND, SIZEOF);
KELM_ENUM_COMMENTS(FRIEND_STATUS, "不明", "申請中", "承認待ち", "フレンド");
using FriendStatusUtils = SizeofEnumUtils<FRIEND_STATUS>;
using FriendStatusComparer = EnumComparer<FRIEND_STATUS>;

} // namespace kelm
