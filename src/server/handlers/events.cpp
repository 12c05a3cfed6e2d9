// The events and their rankings.

#include "server/events.h"
#include "protocol/messages/event.h"

namespace kelm::server {
namespace {

using enum RESULT_CODE;

/// How many lines a range of the ranking brings, and how many lie on either side of the player.
constexpr u32 RANGE_SIZE = 20;
constexpr u32 NEAR_SIZE = 5;

/// The round of an event that is being held; none for one that ranks nobody, whose ranking is empty.
optional<EventRound> HeldRound(Call& call, u32 eventId) {
    // An unknown event, or one whose round has status NONE, refuses the request. An event without
    // a ranking is no error: the callers turn the nullopt into an empty reply and never call
    // RankEvent.
    const Ptr<EventTermMst> term = EventTermTable::FindAtEventId(eventId);
    Require(static_cast<bool>(term), ERROR_NOT_EXISTS);
    const EventRound round = RoundOf(term, call.now);
    Require(round.status != EVENT_STATUS::NONE, ERROR_EVENT_NOT_OPEN);
    if (round.term->RankingFlag() != 1) return std::nullopt;
    return round;
}

// Keeps the order of ranking.lines. The lower end is cut by rank but the upper end by the number
// of lines, so if lines share a rank, the last rank returned can be below first + count - 1.
List<RankingDataP> Lines(const Ranking& ranking, u32 first, u32 count) {
    List<RankingDataP> lines;
    for (const RankedProducer& line : ranking.lines)
        if (line.rank >= first && lines.size() < count)
            lines.push_back({.rank = line.rank, .user_summary_data = line.summary, .point = line.point});
    return lines;
}

void EventGetList(Call& call, const RecvEventGetList&) {
    OpenEventQuests(call);
    RecvEventGetListInfoR info;
    for (const Ptr<EventTermMst>& term : EventTermTable::List()) {
        const EventRound round = RoundOf(term, call.now);
        if (round.status == EVENT_STATUS::NONE) continue;
        // Counting starts the moment the round ends, so round.end fills both end_time and
        // calc_begin_time.
        info.event_list.push_back({.event_id = term->EventId(),
                                   .event_name = term->EventName(),
                                   .event_type = term->EventType(),
                                   .event_ranking_flag = static_cast<u8>(term->RankingFlag()),
                                   .event_status = round.status,
                                   .sprite_name = term->SpriteName(),
                                   .begin_time = round.begin,
                                   .end_time = round.end,
                                   .calc_begin_time = round.end,
                                   .calc_end_time = round.calcEnd});
    }
    call.Send(info);
}

RecvEventRankingGetSelfNearR EventRankingGetSelfNear(Call& call, const RecvEventRankingGetSelfNear& request) {
    const optional<EventRound> round = HeldRound(call, request.event_id);
    if (!round) return {};
    const Ranking ranking = RankEvent(call, *round);
    const u32 own = ranking.self.rank;
    // Ranks are unsigned, so own - NEAR_SIZE would wrap for the top places; the window starts at 1
    // instead. With distinct ranks, own 12 gives 7 to 17, and own 3 gives 1 to 11, still eleven
    // lines.
    const u32 first = own > NEAR_SIZE ? own - NEAR_SIZE : 1;
    // A rank of 0 means that the player has no place, so there is nothing to centre on.
    return {.ranking_list = own == 0 ? List<RankingDataP>{} : Lines(ranking, first, 2 * NEAR_SIZE + 1)};
}

RecvEventRankingGetRangeR EventRankingGetRange(Call& call, const RecvEventRankingGetRange& request) {
    const optional<EventRound> round = HeldRound(call, request.event_id);
    if (!round) return {};
    const Ranking ranking = RankEvent(call, *round);
    // A rank_start of 0 is read as 1; with distinct ranks, 21 brings 21 to 40.
    return {.ranking_list = Lines(ranking, std::max(1u, request.rank_start), RANGE_SIZE)};
}

} // namespace

// EventGetList sends its reply through the call, while the two ranking handlers return theirs;
// both kinds are added alike.
void AddEventRoutes(Routes& routes) {
    routes.Add(EventGetList);
    routes.Add(EventRankingGetSelfNear);
    routes.Add(EventRankingGetRange);
}

} // namespace kelm::server
