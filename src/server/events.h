#pragma once

#include "core/enums/event_status.h"
#include "server/call.h"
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

/// Adds the points that a cleared course earns to every running event that has its quest, and tells the
/// client.
void EarnEventPoints(Call& call, u32 questId, u32 points);

} // namespace kelm::server
