/*
 * Sends the requests about friends, supporters and free live battles. Requests that list players
 * share one success callback, and those that change a friendship share an error callback that
 * knows the other player. Where data comes in an info item, a handler is subscribed before the
 * send and fills a holder shared with the success callback.
 */
#include "userdata/requests/social_requests.h"

#include "protocol/messages/free_live.h"
#include "protocol/messages/friend.h"
#include "protocol/messages/player.h"
#include "userdata/requests/collect.h"
#include "userdata/social/friend_errors.h"

namespace kelm::Protocol {

namespace {

/// The success callback, taking the reply, of a request that lists players: those of the list item ahead of
/// the reply, or none. Offline, a development build lists players in the given states.
auto WithFriendList(FriendListCallback onCompleted, [[maybe_unused]] List<FRIEND_STATUS> statusList) {
    // Listening starts as soon as this helper is called, so call it only for a request that is
    // about to be sent.
    const auto list = CollectList<FriendData>(recv_friend_list_r_once, &RecvFriendListR::friend_list);
    // The parameter is generic because one callback has to fit several requests, whose reply types
    // may differ. The reply itself is not read, as the players are in `list`.
    return [=](const auto& /*reply*/) {
        KELM_DISABLE_RELEASE(CreateDummyData(*list, statusList));
        onCompleted(*list);
    };
}

/// A player's own list holds friends and requests both ways; a search finds players not yet asked.
const List<FRIEND_STATUS> ownListStates{FRIEND_STATUS::REQUEST, FRIEND_STATUS::PENDING,
                                        FRIEND_STATUS::FRIEND};
// Passed for both kinds of search, by id and by terms.
const List<FRIEND_STATUS> foundStates{FRIEND_STATUS::NONE};

// Captures a copy of `other`, since a refusal arrives later, when the caller's reference may no
// longer be valid. A new handler is built for each request because the player differs.
Action<RESULT_CODE> ErrorAbout(const FriendData& other) {
    return [other](RESULT_CODE code) { ServerErrors::OnFriendError(code, other); };
}

} // namespace

void SendFriendGetList(FriendListCallback onCompleted) {
    send_friend_get_list(WithFriendList(onCompleted, ownListStates));
}

void SendFriendSearchId(const string& playerId, FriendListCallback onCompleted) {
    send_friend_search_id(playerId, WithFriendList(onCompleted, foundStates));
}

void SendFriendSearchTerms(FRIEND_SEARCH_TYPE type, FriendListCallback onCompleted) {
    send_friend_search_terms(type, WithFriendList(onCompleted, foundStates));
}

// Sends just the user id; the whole record is needed for the error handler. The four requests
// below follow the same pattern.
void SendFriendRequest(const FriendData& other, Action<> onSuccess) {
    send_friend_request(other.UserId(), onSuccess, ErrorAbout(other));
}

void SendFriendRequestCancel(const FriendData& other, Action<> onSuccess) {
    send_friend_request_cancel(other.UserId(), onSuccess, ErrorAbout(other));
}

void SendFriendAccept(const FriendData& other, Action<> onSuccess) {
    send_friend_accept(other.UserId(), onSuccess, ErrorAbout(other));
}

void SendFriendReject(const FriendData& other, Action<> onSuccess) {
    send_friend_reject(other.UserId(), onSuccess, ErrorAbout(other));
}

void SendFriendDelete(const FriendData& other, Action<> onSuccess) {
    send_friend_delete(other.UserId(), onSuccess, ErrorAbout(other));
}

void SendPlayerGetSupportList(Action<SupportUserList> onCompleted) {
    // The caller holds the very list that the info item fills, so it gets the supporters even when the
    // server sends that item after the result.
    const SupportUserList users = New<PtrList<SupportUserData>>();
    recv_player_get_support_list_info_r_once += [users](const RecvPlayerGetSupportListInfoR& info) {
        *users = ToList(SupportUserDataExt::ToWithMst(info.support_user_list));
    };
    send_player_get_support_list([=] {
        KELM_DISABLE_RELEASE(CreateDummyData(*users));
        onCompleted(users);
    });
}

// Passes the callback straight on, as there is no data for it to deliver.
void SendFreeLiveBattleGetPoint(Action<> onCompleted) {
    send_free_live_battle_get_point(onCompleted);
}

void SendFreeLiveBattleGetUser(Action<PtrList<FreeLiveBattleUserData>> onCompleted) {
    const auto users = New<PtrList<FreeLiveBattleUserData>>();
    recv_free_live_battle_get_user_info_r_once += [users](const RecvFreeLiveBattleGetUserInfoR& info) {
        *users = ToList(FreeLiveBattleUserDataExt::ToWithMst(info.battle_user_list));
    };
    // The callback takes the list by value, so the caller gets a copy of what has arrived when the
    // reply comes.
    send_free_live_battle_get_user([=] {
        KELM_DISABLE_RELEASE(CreateDummyData(*users));
        onCompleted(*users);
    });
}

void SendFreeLiveBattleStart(u32 musicId, u32 stageId, const FreeLiveBattleUserData& opponent,
                             Action<Ptr<FreeLiveBattleStartData>> onCompleted) {
    // Starts as an object of defaults, so the callback gets a non-null start record even when no
    // info item came.
    const auto start = New<Ptr<FreeLiveBattleStartData>>(New<FreeLiveBattleStartData>());
    // The first list holds the player's own active skills and the second the opponent's. Both have
    // the same type, so swapping them would still compile.
    recv_free_live_battle_start_info_r_once += [start](const RecvFreeLiveBattleStartInfoR& info) {
        *start = New<FreeLiveBattleStartData>(
            ToList(MasterSkillDataExt::ToWithMst(info.active_master_skill_list)),
            ToList(MasterSkillDataExt::ToWithMst(info.battle_user_active_master_skill_list)));
    };
    send_free_live_battle_start(musicId, stageId, opponent.UserSummaryData()->UserId(),
                                [=] { onCompleted(*start); });
}

// Of the info item, only the friend points are passed on.
void SendFreeLiveBattleEnd(Action<u32> onCompleted) {
    const auto info = Collect(recv_free_live_battle_end_info_r_once);
    send_free_live_battle_end([=] { onCompleted(info->friend_point); });
}

} // namespace kelm::Protocol
