// Friends between producers. A relation is kept by both accounts, each with its own side of it, and both
// change in the request's one transaction. A sample producer keeps no side: she says yes to a request a
// little while after it was sent, as a player would, and is asked nothing else.

#include "protocol/messages/friend.h"
#include "core/game_id.h"
#include "core/parse.h"
#include "core/sequence.h"
#include "master/cards/deck_rank.h"
#include "master/player/player_level.h"
#include "server/friends.h"
#include "server/missions.h"
#include "server/player.h"
#include "server/supporters.h"

namespace kelm::server {
namespace {

using enum RESULT_CODE;
using enum FRIEND_STATUS;

/// How long a sample producer takes to accept a request, in seconds of the server's clock.
constexpr u32 SAMPLE_ANSWER_SECONDS = 2 * 60;

/// Results of a search by kind, at most.
constexpr int MAX_SEARCH_RESULTS = 20;

FriendLink* LinkOf(Account& account, u64 userId) {
    return FindBy(account.friends, &FriendLink::userId, userId);
}

FRIEND_STATUS StatusOf(Account& account, u64 userId) {
    const FriendLink* link = LinkOf(account, userId);
    return link ? link->status : NONE;
}

u32 FriendCount(const Account& account) {
    return static_cast<u32>(
        Count(account.friends, [](const FriendLink& link) { return link.status == FRIEND; }));
}

bool IsAtLimit(const Account& account) {
    return FriendCount(account) >= PlayerLevelTable::GetMaxFriend(account.state.player_data.level);
}

/// What the caller sees of another producer: the card lent to courses stands for her unit's leader.
optional<FriendDataP> Describe(Call& call, u64 userId, const FriendLink* link) {
    const optional<SupportUserDataP> other = FindSupporter(call, userId);
    if (!other) return {};
    FriendDataP data{.user_summary_data = UserSummaryOf(*other), .status = link ? link->status : NONE};
    if (link) {
        data.request_time = link->requestTime;
        data.regist_time = link->registTime;
    }
    return data;
}

void SendList(Call& call, const List<u64>& userIds) {
    List<FriendDataP> list;
    for (const u64 id : userIds)
        if (optional<FriendDataP> data = Describe(call, id, LinkOf(call.account, id))) list.push_back(*data);
    call.Send(RecvFriendListR{list});
}

/// Changes the other side of a relation with a real account, and saves it; a sample producer keeps none.
template <class Change>
void ChangeOther(Call& call, u64 userId, Change change) {
    if (userId < AccountStore::FIRST_USER_ID) return;
    Account other = Required(call.store.Load(userId), ERROR_PLAYER_NOT_FOUND);
    change(other);
    call.store.Save(other);
}

void Unlink(Account& account, u64 userId) {
    std::erase_if(account.friends, [&](const FriendLink& link) { return link.userId == userId; });
}

/// Ends a relation that has this status on the caller's side, on both sides.
void EndRelation(Call& call, u64 userId, FRIEND_STATUS status) {
    Require(StatusOf(call.account, userId) == status, ERROR_FRIEND_ALREADY_DELETE);
    Unlink(call.account, userId);
    ChangeOther(call, userId, [&](Account& other) { Unlink(other, call.account.userId); });
}

void FriendGetList(Call& call, const RecvFriendGetList&) {
    AnswerSampleRequests(call);
    SendList(call, Select(call.account.friends, &FriendLink::userId));
}

/// By the game id that players see; nothing for an unknown id or the caller's own.
void FriendSearchId(Call& call, const RecvFriendSearchId& request) {
    List<u64> found;
    if (const optional<u64> number = TryParse<u64>(request.player_id); number && *number > GAME_ID_OFFSET) {
        const u64 userId = *number - GAME_ID_OFFSET;
        if (userId != call.account.userId) found.push_back(userId);
    }
    SendList(call, found);
}

/// Producers with no relation to the caller yet, who suit the kind of search.
void FriendSearchTerms(Call& call, const RecvFriendSearchTerms& request) {
    List<SupportUserDataP> candidates = FindAll(ListSupporters(call), [&](const SupportUserDataP& user) {
        return !LinkOf(call.account, user.player_summary_data->user_id);
    });
    const PlayerDataP& self = call.Player();
    const RANK selfRank = DeckRankTable::GetRank(MainDeckTotalParam(call.State()));
    const auto level = [](const SupportUserDataP& user) { return user.player_summary_data->level; };
    switch (request.search_type) {
    case FRIEND_SEARCH_TYPE::SAME_PRODUCER_LEVEL:
        candidates =
            FindAll(candidates, [&](const auto& user) { return std::abs(level(user) - self.level) <= 5; });
        break;
    case FRIEND_SEARCH_TYPE::SAME_DECK_RANK:
        candidates = FindAll(candidates, [&](const auto& user) {
            return DeckRankTable::GetRank(user.player_summary_data->total_param) == selfRank;
        });
        break;
    case FRIEND_SEARCH_TYPE::LATEST_LOGIN:
        SortByDescending(candidates, &SupportUserDataP::last_play_time);
        break;
    default: break;
    }
    if (candidates.Count() > MAX_SEARCH_RESULTS) candidates.resize(MAX_SEARCH_RESULTS);
    SendList(call, Select(candidates, [](const auto& user) { return user.player_summary_data->user_id; }));
}

void FriendRequest(Call& call, const RecvFriendRequest& request) {
    const u64 userId = request.friend_user_id;
    Required(FindSupporter(call, userId), ERROR_PLAYER_NOT_FOUND);
    switch (StatusOf(call.account, userId)) {
    case REQUEST: throw Refusal{ERROR_FRIEND_ALREADY_REQUEST};
    case PENDING: throw Refusal{ERROR_FRIEND_ALREADY_PENDING};
    case FRIEND: throw Refusal{ERROR_FRIEND_ALREADY_FRIEND};
    default: break;
    }
    Require(!IsAtLimit(call.account), ERROR_FRIEND_MAX_SELF);
    ChangeOther(call, userId, [&](Account& other) {
        Require(!IsAtLimit(other), ERROR_FRIEND_MAX_OTHERS);
        other.friends.push_back({call.account.userId, PENDING, call.now, 0});
    });
    call.account.friends.push_back({userId, REQUEST, call.now, 0});
}

void FriendRequestCancel(Call& call, const RecvFriendRequestCancel& request) {
    EndRelation(call, request.friend_user_id, REQUEST);
}

void FriendAccept(Call& call, const RecvFriendAccept& request) {
    const u64 userId = request.friend_user_id;
    FriendLink* link = LinkOf(call.account, userId);
    Require(link && link->status == PENDING, ERROR_FRIEND_ALREADY_DELETE);
    Require(!IsAtLimit(call.account), ERROR_FRIEND_MAX_SELF);
    ChangeOther(call, userId, [&](Account& other) {
        FriendLink& mirror = Required(LinkOf(other, call.account.userId), ERROR_FRIEND_ALREADY_DELETE);
        Require(!IsAtLimit(other), ERROR_FRIEND_MAX_OTHERS);
        mirror.status = FRIEND;
        mirror.registTime = call.now;
        // The one who asked has made a friend too.
        CountMission(other, call.now, MISSION_GOAL::FRIEND);
    });
    link->status = FRIEND;
    link->registTime = call.now;
    CountMission(call, MISSION_GOAL::FRIEND);
}

void FriendReject(Call& call, const RecvFriendReject& request) {
    EndRelation(call, request.friend_user_id, PENDING);
}

void FriendDelete(Call& call, const RecvFriendDelete& request) {
    EndRelation(call, request.friend_user_id, FRIEND);
}

} // namespace

bool IsFriendOf(const Account& account, u64 userId) {
    return std::ranges::any_of(account.friends, [&](const FriendLink& link) {
        return link.userId == userId && link.status == FRIEND;
    });
}

List<FriendDataP> AnswerSampleRequests(Call& call) {
    List<FriendDataP> accepted;
    for (FriendLink& link : call.account.friends) {
        const u32 answerTime = link.requestTime + SAMPLE_ANSWER_SECONDS;
        if (link.status != REQUEST || !IsSampleProducer(link.userId) || call.now < answerTime) continue;
        if (IsAtLimit(call.account)) break;
        link.status = FRIEND;
        link.registTime = answerTime;
        CountMission(call, MISSION_GOAL::FRIEND);
        if (optional<FriendDataP> data = Describe(call, link.userId, &link)) accepted.push_back(*data);
    }
    return accepted;
}

void AddFriendRoutes(Routes& routes) {
    routes.Add(FriendGetList);
    routes.Add(FriendSearchId);
    routes.Add(FriendSearchTerms);
    routes.Add(FriendRequest);
    routes.Add(FriendRequestCancel);
    routes.Add(FriendAccept);
    routes.Add(FriendReject);
    routes.Add(FriendDelete);
}

} // namespace kelm::server
