#pragma once

#include "protocol/records/social_records.h"
#include "server/call.h"

// Rankings of producers: the player, the other accounts here and the sample producers, by some points.
namespace kelm::server {

struct RankedProducer {
    UserSummaryDataP summary;
    u64 point = 0;
    /// From 1, shared by equal points; 0 for a producer without points.
    u32 rank = 0;
};

/// The points of a producer: her account, or null for a sample producer, and what she lends.
using PointOf = std::function<u64(const Account* account, const SupportUserDataP& producer)>;

/// Everybody with points, most first, and the caller wherever she stands.
struct Ranking {
    List<RankedProducer> lines;
    RankedProducer self;
};
Ranking RankProducers(Call& call, const PointOf& pointOf);

} // namespace kelm::server
