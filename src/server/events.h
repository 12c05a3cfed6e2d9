#pragma once

#include "core/enums/event_status.h"
#include "protocol/records/ranking_records.h"
#include "server/call.h"
#include "server/rankings.h"
#include "server/tables.h"

// Events that come round again, and the points that their courses earn.
namespace kelm::server {

/// One round of an event, in Unix seconds.
struct EventRound {
    Ptr<EventTermMst> term;
    u32 begin = 0, end = 0, calcEnd = 0;
    EVENT_STATUS status = EVENT_STATUS::NONE;
};

/// The round that `now` falls in; status `NONE` before the first.
EventRound RoundOf(const Ptr<EventTermMst>& term, u32 now);

/// The points of an account in the round.
u64 EventPointsOf(const Account& account, const EventRound& round);

/// Everybody with points in the round: accounts by theirs, a sample producer by a share for her level.
Ranking RankEvent(Call& call, const EventRound& round);

/// Sends the rewards of every finished round in which the player has points that are not yet paid, each to
/// the present box once, and gives what her places earned.
List<EventRankingResultDataP> SettleEventRounds(Call& call);

/// Offers the easiest course of every running event that the player has not been offered yet.
void OpenEventQuests(Call& call);

/// Whether a course can be started now: a course of events only while one of them runs.
bool IsQuestOnNow(u32 questId, u32 now);

/// Adds the points that a cleared course earns to every running event that has its quest, and tells the
/// client.
void EarnEventPoints(Call& call, u32 questId, u32 points);

} // namespace kelm::server
