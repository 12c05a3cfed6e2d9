#pragma once

#include "net/server_errors.h"
#include "userdata/social/free_live_battle_data.h"
#include "userdata/social/friend_data.h"
#include "userdata/social/support_user_data.h"

/// A friend request refused about a player of one of the records that name one: the text names that player.
namespace kelm::ServerErrors {

inline void OnFriendError(RESULT_CODE code, const FreeLiveBattleUserData& userData, Action<> onCompleted) {
    OnFriendError(code, userData.UserSummaryData()->Name(), std::move(onCompleted));
}
inline void OnFriendError(RESULT_CODE code, const FriendData& friendData) {
    OnFriendError(code, friendData.Name());
}
inline void OnFriendError(RESULT_CODE code, const SupportUserData& supportUserData, Action<> onCompleted) {
    OnFriendError(code, supportUserData.PlayerSummaryData()->Name(), std::move(onCompleted));
}

} // namespace kelm::ServerErrors
