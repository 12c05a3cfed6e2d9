#pragma once

#include "base/action.h"
#include "userdata/events/event_data.h"
#include "userdata/events/ranking_data.h"

namespace kelm::Protocol {

/// A refusal of the event requests shows the card wording of its code, or the general error dialog for a code
/// without one, and the caller is not called back.
void SendEventGetList(Action<PtrList<EventData>> onCompleted);
void SendEventRankingGetSelfNear(u32 eventId, Action<PtrList<RankingData>> onCompleted);
void SendEventRankingGetRange(u32 eventId, u32 rankStart, Action<PtrList<RankingData>> onCompleted);
/// Both of those: the player's own line, of rank 0 if she is not placed, and the lines from `rankStart`.
void SendEventRankingGetInfo(u32 eventId, u32 rankStart,
                             Action<Ptr<RankingData>, PtrList<RankingData>> onCompleted);

void SendElectionGet(Action<const RecvElectionGetInfoR&> onCompleted);
void SendRankingElectionGetList(u32 rankingId, Action<PtrList<IElectionRankingData>> onCompleted);
void SendRankingElectionGetResult(u32 rankingId, Action<PtrList<IElectionRankingData>> onCompleted);
/// The election, with whichever of the two lists suits its status.
void SendElectionGetInfo(Action<Ptr<ElectionRankingGetInfoData>> onCompleted);

using ProducerRankingCallback = Action<Ptr<SelfRankingData>, const PtrList<ProducerRankingData>&>;
void SendRankingGet(Action<const RecvRankingGetInfoR&> onCompleted);
void SendRankingProducerGetList(u32 rankingId, ProducerRankingCallback onCompleted);
void SendRankingCharaProducerGetList(u32 rankingId, u32 charaId, ProducerRankingCallback onCompleted);
/// The ranking with its general list; an invalid answer when none is held.
void SendRankingGetInfo(Action<Ptr<RankingGetInfoData>> onCompleted);

} // namespace kelm::Protocol
