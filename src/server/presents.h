#pragma once

#include "server/call.h"

// The present box: rewards that wait for the player to take them.
namespace kelm::server {

/// How long a present waits in the box unless its sender says otherwise.
inline constexpr u32 PRESENT_LIFETIME = 30 * 24 * 60 * 60;

/// Puts a present in the box. A lifetime of 0 keeps it until it is received.
void SendPresent(Call& call, const RewardDataP& reward, string message, u32 lifetime = PRESENT_LIFETIME);

/// The presents that can be received now, newest first.
List<PresentDataP> PresentsInBox(const Call& call);
/// The received presents, latest receipt first, as many as the history keeps.
List<PresentDataP> PresentHistory(const Call& call);

/// Whether a present would be refused for want of room.
bool HasNoRoomFor(Call& call, const RewardDataP& reward);
/// Whether a present can be received now.
bool IsWaiting(const StoredPresent& stored, u32 now);
/// Drops the presents past their time and the receipts that the history no longer shows.
void ForgetOldPresents(Call& call);

/// Gives the player a reward that was sent: a costume to the idol that it names, or else to the favourite. A
/// costume that she has already is noted in `alreadyOwned`.
void HandOut(Call& call, const RewardDataP& reward, List<CostumeDataP>& alreadyOwned);

} // namespace kelm::server
