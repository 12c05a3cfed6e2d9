/*
 * Fetches events, rankings and elections and hands the answers on. Where the data comes in an info
 * item, a handler is subscribed before the request is sent, and it shares a heap object with the
 * success callback because the function has long returned by then. The larger requests chain
 * smaller ones as `SingleTask` steps, which store their results in a shared `Call` and move on
 * through `next`. The requests for events and event rankings add a common error handler.
 */
#include "userdata/requests/ranking_requests.h"

#include "core/task.h"
#include "net/server_errors.h"
#include "protocol/messages/event.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/requests/collect.h"

namespace kelm::Protocol {

namespace {

/// The event requests' own error handler, made on first use and kept for the run: a refusal shows the card
/// wording of its code, or the server-error dialog for a code without one.
const Action<RESULT_CODE>& OnEventError() {
    static const Action<RESULT_CODE> handler = ServerErrors::OnCardError;
    return handler;
}

/// The success callback of either producer ranking.
template <class Info>
Action<> WithProducerRanking(Event<const Info&>& once, ProducerRankingCallback onCompleted) {
    // Shared by the info handler, which fills it, and the returned callback, which reads it.
    // `self` starts as an object of defaults, so the caller gets a non-null standing even when no
    // info item arrived.
    struct Standing {
        Ptr<SelfRankingData> self = New<SelfRankingData>();
        PtrList<ProducerRankingData> lines;
    };
    const auto standing = New<Standing>();
    // Subscribing is a side effect of building the callback. Callers build it as an argument of
    // the send, and arguments are evaluated before the call, so the handler is in place when the
    // request goes out.
    once += [standing](const Info& info) {
        standing->self = New<SelfRankingData>(*info.self_ranking_data);
        standing->lines = ToList(ProducerRankingDataExt::ToWithMst(info.ranking_list));
    };
    return [=] {
        // The ranking samples fill their list whatever the server type.
        if (IsOffline()) KELM_DISABLE_RELEASE(CreateDummyData(standing->lines, 1u));
        onCompleted(standing->self, standing->lines);
    };
}

} // namespace

void SendEventGetList(Action<PtrList<EventData>> onCompleted) {
    const auto info = Collect(recv_event_get_list_info_r_once);
    send_event_get_list([=] { onCompleted(ToWithMstOrDummy<EventData>(info->event_list)); }, OnEventError());
}

void SendEventRankingGetSelfNear(u32 eventId, Action<PtrList<RankingData>> onCompleted) {
    // The lines come in the reply itself, so there is nothing to subscribe to before the send.
    const auto onSuccess = [=](const RecvEventRankingGetSelfNearR& reply) {
        PtrList<RankingData> lines = ToList(RankingDataExt::ToWithMst(reply.ranking_list));
        if (IsOffline()) KELM_DISABLE_RELEASE(CreateDummyData(lines, 1u));
        onCompleted(lines);
    };
    send_event_ranking_get_self_near(eventId, onSuccess, OnEventError());
}

void SendEventRankingGetRange(u32 eventId, u32 rankStart, Action<PtrList<RankingData>> onCompleted) {
    // Offline no request is sent and `onCompleted` runs before this function returns. A caller
    // must therefore have its own state ready before it calls.
    if (IsOffline()) {
        PtrList<RankingData> lines;
        KELM_DISABLE_RELEASE(CreateDummyData(lines, rankStart));
        return onCompleted(lines);
    }
    const auto onSuccess = [=](const RecvEventRankingGetRangeR& reply) {
        onCompleted(ToList(RankingDataExt::ToWithMst(reply.ranking_list)));
    };
    send_event_ranking_get_range(eventId, rankStart, onSuccess, OnEventError());
}

// Runs the two event ranking requests one after the other and answers once, when both are in. If
// either is refused, its callback does not run, so `next` is not called, the chain stops there and
// `onCompleted` stays silent.
void SendEventRankingGetInfo(u32 eventId, u32 rankStart,
                             Action<Ptr<RankingData>, PtrList<RankingData>> onCompleted) {
    // Holds the arguments and the partial results between the steps. The steps run after this
    // function has returned, so they capture the pointer to it and not the locals.
    struct Call {
        u32 eventId;
        Ptr<RankingData> selfRankingData;
        u32 rankStart;
        PtrList<RankingData> rankingList;
        Action<Ptr<RankingData>, PtrList<RankingData>> onCompleted;
    };
    const auto call = New<Call>(Call{eventId, nullptr, rankStart, {}, std::move(onCompleted)});
    SingleTask task;
    task.Add([call](Action<> next) {
        SendEventRankingGetSelfNear(call->eventId, [call, next](const PtrList<RankingData>& nearby) {
            // The player's own line, or one of rank 0 when she is not among them.
            const auto own = Find(nearby, [](const Ptr<RankingData>& line) {
                // Lines are matched by user id. If the nearby lines have ranks 41, 42 and 43 and
                // the second carries the player's id, `own` is the line of rank 42; with no match
                // it is null and a line is built from the player's own summary.
                return line->UserSummaryData()->UserId() == MngPlayerData::UserId();
            });
            call->selfRankingData = own ? own
                                        : New<RankingData>(RankingDataP{
                                              .user_summary_data = MngPlayerData::ToUserSummaryDataP()});
            next();
        });
    });
    task.Add([call](Action<> next) {
        // `next` is called from inside the reply callback, after the lines are stored. Calling it
        // right after the send would finish the chain with an empty list.
        SendEventRankingGetRange(call->eventId, call->rankStart,
                                 [call, next](const PtrList<RankingData>& lines) {
                                     call->rankingList = lines;
                                     next();
                                 });
    });
    // Runs after both steps, so offline it replaces whatever line the first step picked or built.
    task.Play([call] {
        // Offline the player stands alone at the top.
        if (IsOffline())
            call->selfRankingData = New<RankingData>(RankingDataP{
                .rank = 1, .user_summary_data = MngPlayerData::ToUserSummaryDataP(), .point = 999999});
        call->onCompleted(call->selfRankingData, call->rankingList);
    });
}

void SendElectionGet(Action<const RecvElectionGetInfoR&> onCompleted) {
    // Serves as the answer when no info item overwrites it. Offline it names the first election of
    // the table and the status RUNNING, which leads `SendElectionGetInfo` on to the list request
    // instead of ending without lines.
    RecvElectionGetInfoR initial;
    if (IsOffline()) {
        initial.ranking_id = OrEmpty(RankingElectionTable::First()).RankingId();
        initial.event_status = EVENT_STATUS::RUNNING;
    }
    const auto info = Collect(recv_election_get_info_r_once, initial);
    send_election_get([=] { onCompleted(*info); });
}

void SendRankingElectionGetList(u32 rankingId, Action<PtrList<IElectionRankingData>> onCompleted) {
    // The pointer is shared by the info handler and the success callback, and the handler replaces
    // the list it points to. Lines are stored under their common base type, so this request and
    // the one for the result can take the same callback.
    const auto lines = New<PtrList<IElectionRankingData>>();
    recv_ranking_election_get_list_info_r_once += [lines](const RecvRankingElectionGetListInfoR& info) {
        *lines =
            AsBaseList<IElectionRankingData>(ToList(ElectionRankingDataExt::ToWithMst(info.ranking_list)));
    };
    send_ranking_election_get_list(rankingId, [=] {
        KELM_DISABLE_RELEASE(CreateDummyData(*lines));
        onCompleted(*lines);
    });
}

// Works like `SendRankingElectionGetList`, but listens to a different info item and converts a
// different record type to the same base.
void SendRankingElectionGetResult(u32 rankingId, Action<PtrList<IElectionRankingData>> onCompleted) {
    const auto lines = New<PtrList<IElectionRankingData>>();
    recv_ranking_election_get_result_info_r_once += [lines](const RecvRankingElectionGetResultInfoR& info) {
        *lines = AsBaseList<IElectionRankingData>(
            ToList(ElectionRankingResultDataExt::ToWithMst(info.ranking_list)));
    };
    send_ranking_election_get_result(rankingId, [=] {
        KELM_DISABLE_RELEASE(CreateDummyData(*lines));
        onCompleted(*lines);
    });
}

// Asks for the election first, because its ranking id and status decide which list to ask for, if
// any. The caller is answered even when no list is fetched.
void SendElectionGetInfo(Action<Ptr<ElectionRankingGetInfoData>> onCompleted) {
    struct Call {
        Ptr<RankingElectionMst> rankingElectionMst = nullptr;
        RecvElectionGetInfoR info = {};
        EVENT_STATUS eventStatus = EVENT_STATUS::NONE;
        PtrList<IElectionRankingData> electionRankingList = {};
        Action<Ptr<ElectionRankingGetInfoData>> onCompleted;
    };
    const auto call = New<Call>(Call{.onCompleted = std::move(onCompleted)});
    SingleTask task;
    task.Add([call](Action<> next) {
        SendElectionGet([call, next](const RecvElectionGetInfoR& info) {
            // May be null when the table has no row for the id. The next step tests for this
            // before it reads the ranking id.
            call->rankingElectionMst = RankingElectionTable::FindAtRankingId(info.ranking_id);
            call->info = info;
            call->eventStatus = info.event_status;
            next();
        });
    });
    task.Add([call](Action<> next) {
        // Either list request can finish the step through this one callback, since both deliver
        // the same base type.
        const auto take = [call, next](const PtrList<IElectionRankingData>& lines) {
            call->electionRankingList = lines;
            next();
        };
        // Before the election and after its result nothing is listed.
        if (!call->rankingElectionMst) return next();
        // The status picks the request: with a known election, RUNNING or CALC fetches the current
        // list and RESULT the final one. For NONE the step calls `next` at once, so the list stays
        // empty. Each path must lead to `next`, or the caller would wait for good.
        switch (call->eventStatus) {
        case EVENT_STATUS::RESULT:
            return SendRankingElectionGetResult(call->rankingElectionMst->RankingId(), take);
        case EVENT_STATUS::RUNNING:
        case EVENT_STATUS::CALC:
            return SendRankingElectionGetList(call->rankingElectionMst->RankingId(), take);
        default: return next();
        }
    });
    // When the election was not found, the row passed on here is null and the list is empty, so
    // the receiver has to allow for both.
    task.Play([call] {
        call->onCompleted(New<ElectionRankingGetInfoData>(
            call->info, call->eventStatus, call->rankingElectionMst, call->electionRankingList));
    });
}

void SendRankingGet(Action<const RecvRankingGetInfoR&> onCompleted) {
    const auto info = Collect(recv_ranking_get_info_r_once);
    // Offline the id is written into the record after it is made and before the send, so
    // `SendRankingGetInfo` has a group to look up.
    if (IsOffline()) info->ranking_group_id = OrEmpty(RankingGroupTable::First()).RankingGroupId();
    send_ranking_get([=] { onCompleted(*info); });
}

void SendRankingProducerGetList(u32 rankingId, ProducerRankingCallback onCompleted) {
    send_ranking_producer_get_list(
        rankingId, WithProducerRanking(recv_ranking_producer_get_list_info_r_once, onCompleted));
}

void SendRankingCharaProducerGetList(u32 rankingId, u32 charaId, ProducerRankingCallback onCompleted) {
    send_ranking_chara_producer_get_list(
        rankingId, charaId,
        WithProducerRanking(recv_ranking_chara_producer_get_list_info_r_once, onCompleted));
}

// Looks up the current ranking group, then fetches its general producer list. It can answer at two
// places: early from the first step, or at the end of the chain. The early exit skips `next`, so
// the caller is not answered twice.
void SendRankingGetInfo(Action<Ptr<RankingGetInfoData>> onCompleted) {
    struct Call {
        Action<Ptr<RankingGetInfoData>> onCompleted;
        RecvRankingGetInfoR recvRankingGetInfo = {};
        Ptr<RankingGroupMst> rankingGroupMst = nullptr;
        Ptr<SelfRankingData> selfRankingData = nullptr;
        PtrList<ProducerRankingData> producerRankingList = {};
    };
    const auto call = New<Call>(Call{.onCompleted = std::move(onCompleted)});
    SingleTask task;
    task.Add([call](Action<> next) {
        SendRankingGet([call, next](const RecvRankingGetInfoR& info) {
            const Ptr<RankingGroupMst> group = RankingGroupTable::FindAtRankingGroupId(info.ranking_group_id);
            // No period is held; nor, for the screens, is one that the tables do not know. The chain ends
            // here.
            if (info.ranking_group_id == 0 || !group) return call->onCompleted(New<RankingGetInfoData>());
            call->recvRankingGetInfo = info;
            call->rankingGroupMst = group;
            next();
        });
    });
    // The first step calls `next` only after it has stored a group that was found, so the group
    // can be read here without a null check.
    task.Add([call](Action<> next) {
        SendRankingProducerGetList(
            call->rankingGroupMst->ProducerRankingId(),
            [call, next](Ptr<SelfRankingData> own, const PtrList<ProducerRankingData>& lines) {
                call->selfRankingData = std::move(own);
                call->producerRankingList = lines;
                next();
            });
    });
    // The leading `true` sets this answer apart from the default-made one that the first step
    // hands over when there is no ranking.
    task.Play([call] {
        const RecvRankingGetInfoR& info = call->recvRankingGetInfo;
        call->onCompleted(New<RankingGetInfoData>(true, call->rankingGroupMst, info, info.begin_time,
                                                  info.end_time, info.calc_begin_time, info.calc_end_time,
                                                  call->selfRankingData, call->producerRankingList));
    });
}

} // namespace kelm::Protocol
