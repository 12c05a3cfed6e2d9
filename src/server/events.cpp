#include "server/events.h"

#include "master/events/event.h"
#include "protocol/messages/event.h"
#include "server/missions.h"

namespace kelm::server {
namespace {

constexpr u32 DAY = 24 * 60 * 60;

} // namespace

EventRound RoundOf(const Ptr<EventTermMst>& term, u32 now) {
    EventRound round{term};
    const u64 cycle = u64{std::max(1u, term->CycleDays)} * DAY;
    if (now < term->FirstBegin) return round;
    round.begin = static_cast<u32>(term->FirstBegin + (now - term->FirstBegin) / cycle * cycle);
    round.end = round.begin + term->RunDays * DAY - 1;
    round.calcEnd = round.end + DAY;
    round.status = now <= round.end       ? EVENT_STATUS::RUNNING
                   : now <= round.calcEnd ? EVENT_STATUS::CALC
                                          : EVENT_STATUS::RESULT;
    return round;
}

u64 EventPointsOf(const Account& account, const EventRound& round) {
    for (const EventTally& tally : account.eventPoints)
        if (tally.eventId == round.term->EventId && tally.begin == round.begin) return tally.point;
    return 0;
}

void EarnEventPoints(Call& call, u32 questId, u32 points) {
    for (const Ptr<EventQuestMst>& row : EventQuestTable::List()) {
        if (row->QuestId != questId) continue;
        const Ptr<EventTermMst> term = EventTermTable::FindAtEventId(row->EventId);
        if (!term) continue;
        const EventRound round = RoundOf(term, call.now);
        if (round.status != EVENT_STATUS::RUNNING) continue;
        List<EventTally>& tallies = call.account.eventPoints;
        std::erase_if(tallies, [&](const EventTally& tally) {
            return tally.eventId == term->EventId && tally.begin != round.begin;
        });
        EventTally* tally = FindBy(tallies, &EventTally::eventId, term->EventId);
        if (!tally) tally = &tallies.emplace_back(EventTally{term->EventId, round.begin, 0});
        tally->point += points;
        call.Send(RecvEventUpdatePointR{tally->point, points});
        CountMission(call, MISSION_GOAL::EVENT_COURSE_CLEAR);
    }
}

} // namespace kelm::server
