#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The criterion of a search for friends.
KELM_ENUM(FRIEND_SEARCH_TYPE, NONE, RECOMMEND, SAME_PRODUCER_LEVEL, SAME_DECK_RANK, LATEST_LOGIN, SIZEOF);
KELM_ENUM_COMMENTS(FRIEND_SEARCH_TYPE, "不明", "おすすめ", "同じくらいのプロデューサーレベル",
                   "同じデッキランク", "最近ログインした");
using FriendSearchTypeUtils = SizeofEnumUtils<FRIEND_SEARCH_TYPE>;
using FriendSearchTypeComparer = EnumComparer<FRIEND_SEARCH_TYPE>;

} // namespace kelm
