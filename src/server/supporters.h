#pragma once

#include "server/call.h"

// Who can lend a card to the caller's course: other accounts, and a few sample producers. A lent card holds
// its finished parameters, where an owned one holds additions.
namespace kelm::server {

List<SupportUserDataP> ListSupporters(Call& call);
/// A card as another player sees it: its growth added into its parameters.
CardDataP Finished(CardDataP card);
/// Nothing for the caller and for an unknown user.
optional<SupportUserDataP> FindSupporter(Call& call, u64 userId);
/// What an account lends; nothing while it has no support card.
optional<SupportUserDataP> SupporterOf(const Account& account);
/// What others see of a producer in their lists of friends and rankings: the card she lends, and when she
/// last played.
UserSummaryDataP UserSummaryOf(const SupportUserDataP& producer);
/// The cards of a sample producer's unit as she owns them: the card she lends, then others spread over the
/// card table, each at her level as far as it goes.
List<CardDataP> SampleUnit(u32 userId);
/// The sample producers' user ids are 1 to their count.
bool IsSampleProducer(u64 userId);
u64 SampleProducerCount();

} // namespace kelm::server
