/*
 * Builds a ranking by asking one points function about the sample producers, other stored accounts
 * and the caller, then sorts the lines and gives them their places. Whoever has no points gets no
 * line, though the caller's own entry is still filled in.
 */
#include "server/rankings.h"

#include "server/supporters.h"

namespace kelm::server {
namespace {

/// How many accounts are ranked with the caller.
constexpr int RANKED_PLAYERS = 1000;

} // namespace

Ranking RankProducers(Call& call, const PointOf& pointOf) {
    Ranking ranking;
    const auto add = [&](const Account* account, const SupportUserDataP& producer) {
        const u64 point = pointOf(account, producer);
        if (point != 0) ranking.lines.push_back({.summary = UserSummaryOf(producer), .point = point});
    };
    for (u64 id = 1; id <= SampleProducerCount(); ++id)
        if (const optional<SupportUserDataP> sample = FindSupporter(call, id)) add(nullptr, *sample);
    for (const u64 userId : call.store.RecentPlayers(RANKED_PLAYERS)) {
        // The caller is added below from the account in hand, so taking her from the store as well
        // would list her twice.
        if (userId == call.account.userId) continue;
        if (const optional<Account> other = call.store.Load(userId))
            if (const optional<SupportUserDataP> producer = SupporterOf(*other)) add(&*other, *producer);
    }
    const optional<SupportUserDataP> self = SupporterOf(call.account);
    if (self) ranking.self = {.summary = UserSummaryOf(*self), .point = pointOf(&call.account, *self)};
    if (ranking.self.point != 0) ranking.lines.push_back(ranking.self);

    // Stable, so among equal points samples stay ahead of other accounts, and the caller comes
    // last.
    std::ranges::stable_sort(ranking.lines, std::greater{}, &RankedProducer::point);
    for (size_t i = 0; i < ranking.lines.size(); ++i) {
        RankedProducer& line = ranking.lines[i];
        // Points of 90, 70, 70 and 50 give the ranks 1, 2, 2 and 4.
        line.rank = i > 0 && line.point == ranking.lines[i - 1].point ? ranking.lines[i - 1].rank
                                                                      : static_cast<u32>(i + 1);
        if (self && line.summary.player_summary_data.user_id == call.account.userId)
            ranking.self.rank = line.rank;
    }
    return ranking;
}

} // namespace kelm::server
