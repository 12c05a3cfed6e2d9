#pragma once

#include "server/call.h"

// The stored units that a producer can battle in a free live: those of other accounts and of the sample
// producers. An opponent's cards hold their finished parameters.
namespace kelm::server {

List<FreeLiveBattleUserDataP> ListOpponents(Call& call);
/// Nothing for the caller, an unknown user, and an account whose unit has no centre.
optional<FreeLiveBattleUserDataP> FindOpponent(Call& call, u64 userId);
/// The master skills of a producer's idols that stand in her main unit.
List<MasterSkillDataP> ActiveMasterSkills(const LoadDataP& state);

/// Rewarded battles left today.
u16 FreeBattlePointsLeft(const Call& call);

} // namespace kelm::server
