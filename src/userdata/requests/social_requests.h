#pragma once

#include "base/action.h"
#include "core/enums/friend_search_type.h"
#include "userdata/social/free_live_battle_data.h"
#include "userdata/social/friend_data.h"
#include "userdata/social/support_user_data.h"

namespace kelm::Protocol {

/// The players of the list item ahead of the reply: the very list that the item filled, empty without one.
using FriendListCallback = Action<const PtrList<FriendData>&>;

/// These three share one info item, so wait for one before sending another.
void SendFriendGetList(FriendListCallback onCompleted);
void SendFriendSearchId(const string& playerId, FriendListCallback onCompleted);
void SendFriendSearchTerms(FRIEND_SEARCH_TYPE type, FriendListCallback onCompleted);

/// A refusal is shown with the other player's name. The caller updates the record's status.
void SendFriendRequest(const FriendData& other, Action<> onSuccess);
void SendFriendRequestCancel(const FriendData& other, Action<> onSuccess);
void SendFriendAccept(const FriendData& other, Action<> onSuccess);
void SendFriendReject(const FriendData& other, Action<> onSuccess);
void SendFriendDelete(const FriendData& other, Action<> onSuccess);

/// The list handed over is shared: a supporter item later in the same reply still fills it.
void SendPlayerGetSupportList(Action<SupportUserList> onCompleted);

/// The points go to `MngPlayerData`.
void SendFreeLiveBattleGetPoint(Action<> onCompleted);
void SendFreeLiveBattleGetUser(Action<PtrList<FreeLiveBattleUserData>> onCompleted);
void SendFreeLiveBattleStart(u32 musicId, u32 stageId, const FreeLiveBattleUserData& opponent,
                             Action<Ptr<FreeLiveBattleStartData>> onCompleted);
/// Answers with the friend points won.
void SendFreeLiveBattleEnd(Action<u32> onCompleted);

} // namespace kelm::Protocol
