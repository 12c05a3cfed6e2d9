#pragma once

#include "core/enums/friend_search_type.h"
#include "protocol/message.h"
#include "protocol/records/social_records.h"

// Friends.
namespace kelm {

KELM_REQUEST(friend_get_list, FriendGetList, 10010, "フレンド一覧取得");
KELM_REQUEST(friend_search_id, FriendSearchId, 10100, "フレンドID検索", (string, player_id));
/// One record is both what is sent and its public mirror, so it carries the property under both names.
KELM_REQUEST(friend_search_terms, FriendSearchTerms, 10110, "フレンド条件検索",
             (FRIEND_SEARCH_TYPE, search_type, SearchType, FriendSearchType));
/// Comes with the list and with both searches.
KELM_ITEM(friend_list_r, FriendListR, 10000, "フレンド一覧", (List<FriendDataP>, friend_list));

KELM_REQUEST(friend_request, FriendRequest, 10030, "フレンド申請", (u64, friend_user_id));
KELM_REQUEST(friend_request_cancel, FriendRequestCancel, 10032, "フレンド申請取消", (u64, friend_user_id));
KELM_REQUEST(friend_accept, FriendAccept, 10040, "フレンド承認", (u64, friend_user_id));
KELM_REQUEST(friend_reject, FriendReject, 10050, "フレンド拒否", (u64, friend_user_id));
KELM_REQUEST(friend_delete, FriendDelete, 10060, "フレンド削除", (u64, friend_user_id));

} // namespace kelm
