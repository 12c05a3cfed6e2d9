#pragma once

#include "protocol/records/ranking_records.h"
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

/// Pays what the caller's place in the overall producer ranking earned in the week that ended since she was
/// last here: its rewards to the present box and its title, which a later week without that place takes
/// back. Once for each week; nothing for the week in which she first came.
List<RankingResultDataP> SettleProducerRanking(Call& call);

} // namespace kelm::server
