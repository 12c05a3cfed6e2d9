#include "userdata/requests/ranking_requests.h"

#include "protocol/messages/event.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/requests/collect.h"

namespace kelm::Protocol {

namespace {

Ptr<RankingData> OwnLine(const PtrList<RankingData>& nearby) {
    if (IsOffline())
        return New<RankingData>(RankingDataP{
            .rank = 1, .user_summary_data = MngPlayerData::ToUserSummaryDataP(), .point = 999999});
    const auto own = Find(nearby, [](const Ptr<RankingData>& line) {
        return line->UserSummaryData()->UserId() == MngPlayerData::UserId();
    });
    return own ? own
               : New<RankingData>(RankingDataP{.user_summary_data = MngPlayerData::ToUserSummaryDataP()});
}

/// The success callback of either producer ranking.
template <class Info>
Action<> WithProducerRanking(Event<const Info&>& once, ProducerRankingCallback onCompleted) {
    const auto info = Collect(once);
    return [=] {
        PtrList<ProducerRankingData> lines = ToList(ProducerRankingDataExt::ToWithMst(info->ranking_list));
        if (Samples::IsUsed()) CreateDummyData(lines, 1u);
        onCompleted(New<SelfRankingData>(info->self_ranking_data), std::move(lines));
    };
}

} // namespace

void SendEventGetList(Action<PtrList<EventData>> onCompleted) {
    const auto info = Collect(recv_event_get_list_info_r_once);
    send_event_get_list([=] { onCompleted(ToWithMstOrDummy<EventData>(info->event_list)); });
}

void SendEventRankingGetSelfNear(u32 eventId, Action<PtrList<RankingData>> onCompleted) {
    // Offline the player stands alone at the top (see `OwnLine`), with nobody near her.
    if (IsOffline()) return onCompleted({});
    const auto onSuccess = [=](const RecvEventRankingGetSelfNearR& reply) {
        onCompleted(ToWithMst<RankingData>(reply.ranking_list));
    };
    send_event_ranking_get_self_near(eventId, onSuccess);
}

void SendEventRankingGetRange(u32 eventId, u32 rankStart, Action<PtrList<RankingData>> onCompleted) {
    if (IsOffline()) return onCompleted({});
    const auto onSuccess = [=](const RecvEventRankingGetRangeR& reply) {
        onCompleted(ToWithMst<RankingData>(reply.ranking_list));
    };
    send_event_ranking_get_range(eventId, rankStart, onSuccess);
}

void SendEventRankingGetInfo(u32 eventId, u32 rankStart,
                             Action<Ptr<RankingData>, PtrList<RankingData>> onCompleted) {
    SendEventRankingGetSelfNear(eventId, [=](const PtrList<RankingData>& nearby) {
        SendEventRankingGetRange(eventId, rankStart, [=](const PtrList<RankingData>& lines) {
            onCompleted(OwnLine(nearby), lines);
        });
    });
}

void SendElectionGet(Action<const RecvElectionGetInfoR&> onCompleted) {
    const auto info = Collect(recv_election_get_info_r_once);
    if (IsOffline())
        *info = {.ranking_id = OrEmpty(RankingElectionTable::First()).RankingId,
                 .event_status = EVENT_STATUS::RUNNING};
    send_election_get([=] { onCompleted(*info); });
}

void SendRankingElectionGetList(u32 rankingId, Action<PtrList<IElectionRankingData>> onCompleted) {
    const auto info = Collect(recv_ranking_election_get_list_info_r_once);
    send_ranking_election_get_list(rankingId, [=] {
        PtrList<ElectionRankingData> lines = ToList(ElectionRankingDataExt::ToWithMst(info->ranking_list));
        if (Samples::IsUsed()) CreateDummyData(lines);
        onCompleted(AsBaseList<IElectionRankingData>(lines));
    });
}

void SendRankingElectionGetResult(u32 rankingId, Action<PtrList<IElectionRankingData>> onCompleted) {
    if (Samples::IsUsed())
        return onCompleted(AsBaseList<IElectionRankingData>(DummyList<ElectionRankingData>()));
    const auto info = Collect(recv_ranking_election_get_result_info_r_once);
    send_ranking_election_get_result(rankingId, [=] {
        onCompleted(AsBaseList<IElectionRankingData>(
            ToList(ElectionRankingResultDataExt::ToWithMst(info->ranking_list))));
    });
}

void SendElectionGetInfo(Action<Ptr<ElectionRankingGetInfoData>> onCompleted) {
    SendElectionGet([=](const RecvElectionGetInfoR& info) {
        const Ptr<RankingElectionMst> election = RankingElectionTable::FindAtRankingId(info.ranking_id);
        const auto complete = [=](const PtrList<IElectionRankingData>& lines) {
            onCompleted(New<ElectionRankingGetInfoData>(info, info.event_status, election, lines));
        };
        switch (election ? info.event_status : EVENT_STATUS::NONE) {
        case EVENT_STATUS::RUNNING:
        case EVENT_STATUS::CALC: return SendRankingElectionGetList(info.ranking_id, complete);
        case EVENT_STATUS::RESULT: return SendRankingElectionGetResult(info.ranking_id, complete);
        default: return complete({});
        }
    });
}

void SendRankingGet(Action<const RecvRankingGetInfoR&> onCompleted) {
    const auto info = Collect(recv_ranking_get_info_r_once);
    if (IsOffline()) info->ranking_group_id = OrEmpty(RankingGroupTable::First()).RankingGroupId;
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

void SendRankingGetInfo(Action<Ptr<RankingGetInfoData>> onCompleted) {
    SendRankingGet([=](const RecvRankingGetInfoR& info) {
        const Ptr<RankingGroupMst> group = RankingGroupTable::FindAtRankingGroupId(info.ranking_group_id);
        // No period is held; nor, for the screens, is one that the tables do not know.
        if (!group || info.ranking_group_id == 0) return onCompleted(New<RankingGetInfoData>());
        SendRankingProducerGetList(group->ProducerRankingId, [=](const auto& own, const auto& lines) {
            onCompleted(New<RankingGetInfoData>(group, info, own, lines));
        });
    });
}

} // namespace kelm::Protocol
