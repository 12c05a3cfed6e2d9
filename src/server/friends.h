#pragma once

#include "protocol/records/social_records.h"
#include "server/call.h"

// What the rest of the server asks of the friends.
namespace kelm::server {

/// Whether the two are friends; a request that waits for its answer is no friendship yet.
bool IsFriendOf(const Account& account, u64 userId);
/// Turns the caller's requests to sample producers into friendships once they have waited long enough to be
/// answered, while the caller has room for friends, and gives the producers who said yes.
List<FriendDataP> AnswerSampleRequests(Call& call);

} // namespace kelm::server
