// The producer rankings: the overall one by fans, and one for each idol by her fans.

#include "server/rankings.h"
#include "core/sequence.h"
#include "master/charas/chara.h"
#include "master/events/ranking.h"
#include "protocol/messages/ranking.h"
#include "server/presents.h"
#include "server/tables.h"

namespace kelm::server {
namespace {

using enum RESULT_CODE;

constexpr u32 DAY = 24 * 60 * 60;
/// The game's days begin at midnight, UTC+9; 1970/1/1 was a Thursday, three days after a Monday.
constexpr u32 GAME_DAY_OFFSET = 9 * 60 * 60;

/// A ranking runs for a game week, from Monday on.
u32 WeekStart(u32 now) {
    const u32 day = (now + GAME_DAY_OFFSET) / DAY;
    return (day - (day + 3) % 7) * DAY - GAME_DAY_OFFSET;
}

/// The group that is held: the first of the master's, the whole time.
Ptr<RankingGroupMst> HeldGroup() {
    return RankingGroupTable::First();
}

template <class Info>
Info InfoOf(const Ranking& ranking) {
    Info info{.self_ranking_data = SelfRankingDataP{.rank = ranking.self.rank, .point = ranking.self.point}};
    for (const RankedProducer& line : ranking.lines)
        info.ranking_list.push_back(
            {.rank = line.rank, .user_summary_data = line.summary, .point = line.point});
    return info;
}

void RankingGet(Call& call, const RecvRankingGet&) {
    const Ptr<RankingGroupMst> group = HeldGroup();
    if (!group) return call.Send(RecvRankingGetInfoR{.event_status = EVENT_STATUS::NONE});
    const u32 begin = WeekStart(call.now), end = begin + 7 * DAY - 1;
    call.Send(
        RecvRankingGetInfoR{group->RankingGroupId(), EVENT_STATUS::RUNNING, begin, end, end, end + DAY});
}

/// The overall ranking, by the fans of all idols.
Ranking RankByFans(Call& call) {
    return RankProducers(call, [](const Account*, const SupportUserDataP& producer) {
        return producer.player_summary_data->total_fan;
    });
}

void RankingProducerGetList(Call& call, const RecvRankingProducerGetList& request) {
    const Ptr<RankingGroupMst> group = HeldGroup();
    Require(group && group->ProducerRankingId() == request.ranking_id, ERROR_NOT_EXISTS);
    call.Send(InfoOf<RecvRankingProducerGetListInfoR>(RankByFans(call)));
}

/// Gives the titles of the ranges that hold the rank and takes back those of the others, noting each change.
void SettleTitles(Call& call, u32 rankingId, RankingDetailDataP& detail) {
    List<u32>& titles = call.State().title_list;
    for (const Ptr<RankingSettingMst>& row : RankingSettingTable::FindAllAtRankingId(rankingId)) {
        if (row->CharaId() != 0) continue;
        const bool earned =
            detail.rank >= row->RankLow() && detail.rank <= row->RankHigh() && detail.rank != 0;
        if (earned && !Contains(titles, row->TitleId())) {
            titles.push_back(row->TitleId());
            detail.add_title_list.push_back(row->TitleId());
        } else if (!earned && Contains(titles, row->TitleId())) {
            std::erase(titles, row->TitleId());
            detail.delete_title_list.push_back(row->TitleId());
        }
    }
}

/// An account counts the fans of that idol; a sample producer has most of hers with her favourite.
void RankingCharaProducerGetList(Call& call, const RecvRankingCharaProducerGetList& request) {
    const Ptr<RankingGroupMst> group = HeldGroup();
    Require(group && group->CharaProducerRankingId() == request.ranking_id, ERROR_NOT_EXISTS);
    const Ptr<CharaMst> chara = CharaTable::FindAtCharaId(request.chara_id);
    Require(chara && chara->IsMain(), ERROR_NOT_EXISTS);
    const u32 charaId = chara->CharaId();
    const Ranking ranking =
        RankProducers(call, [charaId](const Account* account, const SupportUserDataP& producer) {
            if (!account) {
                const PlayerSummaryDataP& sample = *producer.player_summary_data;
                return sample.favorite_chara_id == charaId ? sample.total_fan : sample.total_fan / 8;
            }
            const CharaDataP* own = FindBy(account->state.chara_list, &CharaDataP::chara_id, charaId);
            return u64{own ? own->sum_fan_number : 0};
        });
    call.Send(InfoOf<RecvRankingCharaProducerGetListInfoR>(ranking));
}

} // namespace

List<RankingResultDataP> SettleProducerRanking(Call& call) {
    const Ptr<RankingGroupMst> group = HeldGroup();
    const u32 week = WeekStart(call.now);
    const u32 last = std::exchange(call.account.rankingWeek, std::max(call.account.rankingWeek, week));
    if (!group || last == 0 || last >= week) return {};
    const u32 rankingId = group->ProducerRankingId();
    const RankedProducer self = RankByFans(call).self;
    RankingDetailDataP detail{.rank = self.rank, .point = self.point};
    for (const Ptr<RankingRewardMst>& row : RankingRewardTable::FindAllAtRankingId(rankingId)) {
        if (self.rank == 0 || self.rank < row->RankLow() || self.rank > row->RankHigh()) continue;
        detail.reward_list.push_back({row->RewardType(), row->RewardId(), row->RewardAmount()});
        SendPresent(call, detail.reward_list.back(),
                    fmt::format("For rank {} in the weekly producer ranking.", self.rank));
    }
    SettleTitles(call, rankingId, detail);
    return {{.ranking_group_id = group->RankingGroupId(), .ranking_detail_data = detail}};
}

void AddRankingRoutes(Routes& routes) {
    routes.Add(RankingGet);
    routes.Add(RankingProducerGetList);
    routes.Add(RankingCharaProducerGetList);
}

} // namespace kelm::server
