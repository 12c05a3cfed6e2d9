#pragma once

#include "master/table.h"

namespace kelm {

// Events themselves come from the server. These tables add what the client needs to know of them.

/// The event's web page; blank when it has none.
KELM_TABLE(Event, "event", (u32, EventId, eventId), (string, WebViewFilename, webViewFilename));
KELM_TABLE(EventQuest, "event_quest", (u32, EventId, eventId), (u32, QuestId, questId));
KELM_TABLE(EventLive, "event_live", (u32, EventId, eventId), (u32, QuestId, questId));
KELM_TABLE(EventCoopLive, "event_coop_live", (u32, EventId, eventId), (u32, CoopLiveId, coopLiveId));
KELM_TABLE(EventBattleLive, "event_battle_live", (u32, EventId, eventId));
/// A row with Border 1 is a button of the event's ranking that jumps to RankLow.
KELM_TABLE(EventRanking, "event_ranking", (u32, EventId, eventId), (u32, Border, border),
           (u32, RankLow, rankLow));

} // namespace kelm
