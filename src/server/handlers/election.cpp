// The idol election: ballots spent as votes for idols, counted with the votes of everybody else.

#include "server/election.h"
#include "core/sequence.h"
#include "master/charas/chara.h"
#include "master/events/ranking.h"
#include "protocol/messages/ranking.h"
#include "server/player.h"
#include "server/tables.h"

#include <map>

namespace kelm::server {
namespace {

using enum RESULT_CODE;

/// The most votes that one request may give.
constexpr u64 MAX_VOTES = 99;
/// After its end an election is counted for a day, and its result is shown for a week.
constexpr u32 CALC_SECONDS = 24 * 60 * 60;
constexpr u32 RESULT_SECONDS = 7 * 24 * 60 * 60;
/// How many accounts are counted with the caller.
constexpr int COUNTED_PLAYERS = 1000;

/// The election that is held, or the latest one; null when the master has none.
Ptr<RankingElectionMst> CurrentElection(u32 now) {
    Ptr<RankingElectionMst> current;
    for (const Ptr<RankingElectionMst>& row : RankingElectionTable::List())
        if (row->BeginTime() <= now && (!current || row->BeginTime() > current->BeginTime())) current = row;
    return current;
}

EVENT_STATUS StatusOf(const RankingElectionMst& election, u32 now) {
    const u64 end = election.EndTime();
    if (now < election.BeginTime()) return EVENT_STATUS::NONE;
    if (now <= end) return EVENT_STATUS::RUNNING;
    if (now <= end + CALC_SECONDS) return EVENT_STATUS::CALC;
    if (now <= end + CALC_SECONDS + RESULT_SECONDS) return EVENT_STATUS::RESULT;
    return EVENT_STATUS::END;
}

RecvElectionGetInfoR InfoOf(const RankingElectionMst* election, u32 now) {
    if (!election) return {.event_status = EVENT_STATUS::NONE};
    const u32 calcEnd = static_cast<u32>(std::min<u64>(u64{election->EndTime()} + CALC_SECONDS, UINT32_MAX));
    return {election->RankingId(), StatusOf(*election, now), election->BeginTime(),
            election->EndTime(),   election->EndTime(),      calcEnd};
}

/// Every main idol with her votes, most first; equal votes share a rank.
List<ElectionRankingDataP> Count(Call& call, u32 rankingId) {
    std::map<u32, u64> votes;
    for (const Ptr<CharaMst>& chara : CharaTable::List())
        if (chara->IsMain()) votes[chara->CharaId()] = 0;
    for (const Ptr<ElectionBaseVoteMst>& row : ElectionBaseVoteTable::List())
        if (row->RankingId() == rankingId && votes.contains(row->CharaId()))
            votes[row->CharaId()] += row->Votes();
    const auto add = [&](const Account& account) {
        for (const ElectionVote& vote : account.votes)
            if (vote.rankingId == rankingId && votes.contains(vote.charaId))
                votes[vote.charaId] += vote.votes;
    };
    add(call.account);
    for (const u64 userId : call.store.RecentPlayers(COUNTED_PLAYERS))
        if (userId != call.account.userId)
            if (const optional<Account> other = call.store.Load(userId)) add(*other);

    List<ElectionRankingDataP> lines;
    for (const auto& [charaId, count] : votes) lines.push_back({0, charaId, count});
    std::ranges::stable_sort(lines, std::greater{}, &ElectionRankingDataP::votes);
    for (size_t i = 0; i < lines.size(); ++i)
        lines[i].rank =
            i > 0 && lines[i].votes == lines[i - 1].votes ? lines[i - 1].rank : static_cast<u32>(i + 1);
    return lines;
}

const RankingElectionMst& Election(u32 rankingId) {
    return Required(RankingElectionTable::FindAtRankingId(rankingId));
}

void ElectionGet(Call& call, const RecvElectionGet&) {
    call.Send(InfoOf(CurrentElection(call.now).Get(), call.now));
}

void RankingElectionGetList(Call& call, const RecvRankingElectionGetList& request) {
    Election(request.ranking_id);
    call.Send(RecvRankingElectionGetListInfoR{Count(call, request.ranking_id)});
}

/// Nothing changes places while nothing came before; the result says how each idol stands.
void RankingElectionGetResult(Call& call, const RecvRankingElectionGetResult& request) {
    Require(StatusOf(Election(request.ranking_id), call.now) == EVENT_STATUS::RESULT,
            ERROR_ELECTION_NOT_OPEN);
    RecvRankingElectionGetResultInfoR reply;
    for (const ElectionRankingDataP& line : Count(call, request.ranking_id))
        reply.ranking_list.push_back({.rank = line.rank, .chara_id = line.chara_id, .votes = line.votes});
    call.Send(reply);
}

/// One ballot a vote, for a main idol, while the election runs.
void RankingElectionVote(Call& call, const RecvRankingElectionVote& request) {
    const RankingElectionMst& election = Election(request.ranking_id);
    Require(StatusOf(election, call.now) == EVENT_STATUS::RUNNING, ERROR_ELECTION_NOT_OPEN);
    const Ptr<CharaMst> chara = CharaTable::FindAtCharaId(request.chara_id);
    Require(chara && chara->IsMain(), ERROR_NOT_EXISTS);
    Require(request.votes >= 1 && request.votes <= MAX_VOTES, ERROR_ELECTION_VOTES_MAX);
    SpendItems(call, election.ItemId(), request.votes);
    List<ElectionVote>& votes = call.account.votes;
    const auto found = std::ranges::find_if(votes, [&](const ElectionVote& vote) {
        return vote.rankingId == election.RankingId() && vote.charaId == request.chara_id;
    });
    ElectionVote& vote = found != votes.end()
                             ? *found
                             : votes.emplace_back(ElectionVote{election.RankingId(), request.chara_id, 0});
    vote.votes += request.votes;
}

} // namespace

bool ShowElectionResult(Call& call) {
    const Ptr<RankingElectionMst> election = CurrentElection(call.now);
    if (!election || StatusOf(*election, call.now) != EVENT_STATUS::RESULT) return false;
    List<u32>& shown = call.account.electionResultsShown;
    if (Contains(shown, election->RankingId())) return false;
    shown.push_back(election->RankingId());
    return true;
}

void AddElectionRoutes(Routes& routes) {
    routes.Add(ElectionGet);
    routes.Add(RankingElectionGetList);
    routes.Add(RankingElectionGetResult);
    routes.Add(RankingElectionVote);
}

} // namespace kelm::server
