/*
 * Derives the rounds of recurring events from the clock and keeps each account's points per round.
 * No round is stored: RoundOf works it out again from the event's term and a time, and the other
 * functions build on it. EarnEventPoints writes a tally for the event and the round's begin,
 * EventPointsOf finds it by the same pair for RankEvent, and SettleEventRounds pays it once the
 * round's calculation day is over.
 */
#include "server/events.h"

#include "core/list_helpers.h"
#include "core/sequence.h"
#include "master/events/event.h"
#include "master/quests/quest.h"
#include "protocol/messages/event.h"
#include "server/missions.h"
#include "server/presents.h"

namespace kelm::server {
namespace {

constexpr u32 DAY = 24 * 60 * 60;

bool IsRunning(u32 eventId, u32 now) {
    const Ptr<EventTermMst> term = EventTermTable::FindAtEventId(eventId);
    return term && RoundOf(term, now).status == EVENT_STATUS::RUNNING;
}

} // namespace

void OpenEventQuests(Call& call) {
    List<QuestDataP>& open = call.State().quest_list;
    for (const Ptr<EventTermMst>& term : EventTermTable::List()) {
        if (!IsRunning(term->EventId(), call.now)) continue;
        QuestTable::Rows quests;
        for (const Ptr<EventQuestMst>& row : EventQuestTable::FindAllAtEventId(term->EventId()))
            if (const Ptr<QuestMst> quest = QuestTable::FindAtQuestId(row->QuestId()))
                quests.push_back(quest);
        // The easiest is picked before looking at what is open, so once it is open the event adds
        // nothing, rather than its next harder quest.
        const Ptr<QuestMst> easiest = FindMin(quests, &QuestMst::DifficultType);
        if (easiest && !FindBy(open, &QuestDataP::quest_id, easiest->QuestId()))
            open.push_back({.quest_id = easiest->QuestId(), .new_flag = 1});
    }
}

bool IsQuestOnNow(u32 questId, u32 now) {
    const EventQuestTable::Rows rows = EventQuestTable::FindAllAtQuestId(questId);
    // A quest without event rows is tied to no event and is on at any time.
    return rows.empty() ||
           Any(rows, [&](const Ptr<EventQuestMst>& row) { return IsRunning(row->EventId(), now); });
}

EventRound RoundOf(const Ptr<EventTermMst>& term, u32 now) {
    EventRound round{term};
    const u64 cycle = u64{std::max(1u, term->CycleDays())} * DAY;
    if (now < term->FirstBegin()) return round;
    // Integer division drops the begun cycle. With a cycle of 7 days and a run of 5, a time on day
    // 10 after the first begin gives 10 / 7 = 1: the round begins on day 7, runs through day 11,
    // is in `CALC` on day 12 and in `RESULT` on day 13.
    round.begin = static_cast<u32>(term->FirstBegin() + (now - term->FirstBegin()) / cycle * cycle);
    round.end = round.begin + term->RunDays() * DAY - 1;
    round.calcEnd = round.end + DAY;
    round.status = now <= round.end       ? EVENT_STATUS::RUNNING
                   : now <= round.calcEnd ? EVENT_STATUS::CALC
                                          : EVENT_STATUS::RESULT;
    return round;
}

Ranking RankEvent(Call& call, const EventRound& round) {
    return RankProducers(call, [&](const Account* account, const SupportUserDataP& producer) {
        return account ? EventPointsOf(*account, round) : u64{producer.player_summary_data->level} * 600;
    });
}

List<EventRankingResultDataP> SettleEventRounds(Call& call) {
    List<EventRankingResultDataP> results;
    for (EventTally& tally : call.account.eventPoints) {
        const Ptr<EventTermMst> term = EventTermTable::FindAtEventId(tally.eventId);
        if (tally.settled || tally.point == 0 || !term) continue;
        // The tally's begin picks its own round, as a later one may be on by now. `round.status`
        // is then the status at that begin, so the next line compares `call.now` with `calcEnd`
        // instead.
        const EventRound round = RoundOf(term, tally.begin);
        if (call.now <= round.calcEnd) continue;
        tally.settled = true;
        const u32 rank = RankEvent(call, round).self.rank;
        RankingDetailDataP detail{.rank = rank, .point = tally.point};
        for (const Ptr<EventRankingRewardMst>& row :
             EventRankingRewardTable::FindAllAtEventId(term->EventId())) {
            // Bands include both ends, and every band that holds the rank pays. A rank outside all
            // of them still yields a result, with no rewards.
            if (rank < row->RankLow() || rank > row->RankHigh()) continue;
            detail.reward_list.push_back({row->RewardType(), row->RewardId(), row->RewardAmount()});
            SendPresent(call, detail.reward_list.back(),
                        fmt::format("For rank {} in the event \"{}\".", rank, term->EventName()));
        }
        results.push_back(
            {.event_id = term->EventId(), .event_name = term->EventName(), .ranking_detail_data = detail});
    }
    return results;
}

u64 EventPointsOf(const Account& account, const EventRound& round) {
    for (const EventTally& tally : account.eventPoints)
        if (tally.eventId == round.term->EventId() && tally.begin == round.begin) return tally.point;
    return 0;
}

void EarnEventPoints(Call& call, u32 questId, u32 points) {
    for (const Ptr<EventQuestMst>& row : EventQuestTable::List()) {
        if (row->QuestId() != questId) continue;
        const Ptr<EventTermMst> term = EventTermTable::FindAtEventId(row->EventId());
        if (!term) continue;
        const EventRound round = RoundOf(term, call.now);
        if (round.status != EVENT_STATUS::RUNNING) continue;
        List<EventTally>& tallies = call.account.eventPoints;
        // Tallies of earlier rounds go only once they are settled; an unpaid one must stay for
        // SettleEventRounds. Erasing comes before the search because it would invalidate what the
        // search found.
        std::erase_if(tallies, [&](const EventTally& tally) {
            return tally.eventId == term->EventId() && tally.begin != round.begin && tally.settled;
        });
        const auto found = std::ranges::find_if(tallies, [&](const EventTally& tally) {
            return tally.eventId == term->EventId() && tally.begin == round.begin;
        });
        EventTally* tally = found != tallies.end()
                                ? &*found
                                : &tallies.emplace_back(EventTally{term->EventId(), round.begin, 0});
        tally->point += points;
        call.Send(RecvEventUpdatePointR{tally->point, points});
        CountMission(call, MISSION_GOAL::EVENT_COURSE_CLEAR);
    }
}

} // namespace kelm::server
