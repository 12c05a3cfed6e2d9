// Expeditions: five free cards of five idols away for a while, for rewards that go to the present box.

#include "core/sequence.h"
#include "master/player/const.h"
#include "master/quests/expedition.h"
#include "protocol/messages/expedition.h"
#include "server/missions.h"
#include "server/player.h"
#include "server/presents.h"
#include "server/tables.h"
#include "userdata/cards/card_data.h"

namespace kelm::server {
namespace {

using enum RESULT_CODE;

constexpr size_t PARTY_SIZE = 5;
/// The affection that each card of the party gains, by the grade of the outcome.
constexpr u32 NORMAL_DEAR = 10;
constexpr u32 GREAT_DEAR = 20;

/// The player's one record, or null before her first expedition.
ExpeditionDataP* Record(Call& call) {
    List<ExpeditionDataP>& records = call.State().expedition_data;
    return records.empty() ? nullptr : &records.front();
}

/// The record of the expedition that the request names.
ExpeditionDataP& RecordOf(Call& call, u32 expeditionId) {
    ExpeditionDataP& record = Required(Record(call));
    Require(record.expedition_id == expeditionId && record.status != EXPEDITION_STATUS::NONE);
    return record;
}

/// The party's parameters after the expedition's corrections, against what it recommends.
bool IsGreat(Call& call, const ExpeditionMst& mst, const List<u64>& party) {
    u32 vocal = 0, dance = 0, style = 0;
    for (const u64 id : party) {
        const CardData card(OwnCard(call, id));
        vocal += card.Vocal();
        dance += card.Dance();
        style += card.Style();
    }
    return mst.GetVocalParam(vocal) + mst.GetDanceParam(dance) + mst.GetStyleParam(style) >=
           mst.RecommendParam();
}

List<RewardDataP> Rewards(const List<Ptr<ExpeditionRewardMst>>& rows) {
    return Select(rows, [](const Ptr<ExpeditionRewardMst>& row) {
        return RewardDataP{row->RewardType(), ToRewardId(row->RewardId()), row->RewardAmountMin()};
    });
}

/// Settles a running expedition: its grade, unless a developer command has set one, and its rewards. An
/// expedition that the master no longer has ends with nothing.
void Complete(Call& call, ExpeditionDataP& record) {
    const Ptr<ExpeditionMst> mst = ExpeditionTable::FindAtExpeditionId(record.expedition_id);
    if (record.success_type == EXPEDITION_SUCCESS_TYPE::NONE)
        record.success_type = mst && IsGreat(call, *mst, record.card_uniqid_list)
                                  ? EXPEDITION_SUCCESS_TYPE::GREAT
                                  : EXPEDITION_SUCCESS_TYPE::NORMAL;
    const bool isGreat = record.success_type == EXPEDITION_SUCCESS_TYPE::GREAT;
    record.dear = isGreat ? GREAT_DEAR : NORMAL_DEAR;
    record.reward_list.clear();
    if (mst) {
        record.reward_list = Rewards(mst->NormalRewardMstList());
        if (isGreat) AddRange(record.reward_list, Rewards(mst->GreatRewardMstList()));
    }
    record.status = EXPEDITION_STATUS::COMPLETE;
    record.verify_flag = 0;
    CountMission(call, MISSION_GOAL::EXPEDITION);
}

void ExpeditionGetList(Call& call, const RecvExpeditionGetList&) {
    call.Send(RecvExpeditionGetListInfoR{Select(ExpeditionTable::List(), &ExpeditionMst::ExpeditionId)});
}

/// Settles the expedition once its time is up; before that, and after, it only tells the record.
void ExpeditionCheck(Call& call, const RecvExpeditionCheck& request) {
    ExpeditionDataP& record = Required(Record(call));
    Require(record.expedition_id == request.expedition_id);
    if (record.status == EXPEDITION_STATUS::RUNNING && record.complete_time <= call.now)
        Complete(call, record);
    call.Send(RecvExpeditionDataR{record});
}

/// Five cards of five idols, none of them in a deck, while no other expedition is out.
void ExpeditionRun(Call& call, const RecvExpeditionRun& request) {
    Require(call.Player().level >= GetValue(CONST_ID::RELEASE_LEVEL_EXPEDITION), ERROR_NOT_COMPLIANT);
    const Ptr<ExpeditionMst> mst = ExpeditionTable::FindAtExpeditionId(request.expedition_id);
    const ExpeditionTimeMst& time = Required(ExpeditionTimeTable::FindAtExpeditionId(request.expedition_id));
    Require(mst && time.Seconds() != 0, ERROR_NOT_EXISTS);
    const ExpeditionDataP* last = Record(call);
    Require(!last || last->status == EXPEDITION_STATUS::NONE, ERROR_CARD_EXPEDITION_RUNNING);

    const List<u64>& party = request.card_uniqid_list;
    Require(party.size() == PARTY_SIZE && ToList(Distinct(party)).size() == PARTY_SIZE,
            ERROR_CARD_UNIQID_DUPLICATE);
    List<u32> idols;
    for (const u64 id : party) {
        Require(!IsInAnyDeck(call.State(), id), ERROR_CARD_IN_DECK);
        idols.push_back(CharaIdOf(OwnCard(call, id)));
    }
    Require(ToList(Distinct(idols)).size() == PARTY_SIZE);

    call.State().expedition_data = {ExpeditionDataP{.expedition_id = mst->ExpeditionId(),
                                                    .card_uniqid_list = party,
                                                    .complete_time = call.now + time.Seconds(),
                                                    .status = EXPEDITION_STATUS::RUNNING}};
    call.Send(RecvExpeditionDataR{call.State().expedition_data.front()});
}

void ExpeditionImmediateComplete(Call& call, const RecvExpeditionImmediateComplete& request) {
    ExpeditionDataP& record = RecordOf(call, request.expedition_id);
    Require(record.status == EXPEDITION_STATUS::RUNNING, ERROR_EXPEDITION_ALREADY_COMPLETE);
    PayGems(call, BILLING_ACTION_ID::EXPEDITION_IMMEDIATE_COMPLETE);
    record.complete_time = call.now;
    Complete(call, record);
    call.Send(RecvExpeditionDataR{record});
}

/// Whether the rewards would take the box past its limit.
RecvExpeditionRewardReceiveCheckR
ExpeditionRewardReceiveCheck(Call& call, const RecvExpeditionRewardReceiveCheck& request) {
    const ExpeditionDataP& record = RecordOf(call, request.expedition_id);
    Require(record.status == EXPEDITION_STATUS::COMPLETE);
    const size_t waiting = PresentsInBox(call).size() + record.reward_list.size();
    return {.present_over_flag = static_cast<u8>(waiting > GetValue(CONST_ID::MAX_PRESENT) ? 1 : 0)};
}

/// The cards come home with their affection, and the rewards wait in the present box.
void ExpeditionRewardReceive(Call& call, const RecvExpeditionRewardReceive& request) {
    ExpeditionDataP& record = RecordOf(call, request.expedition_id);
    Require(record.status == EXPEDITION_STATUS::COMPLETE);
    const Ptr<ExpeditionMst> mst = ExpeditionTable::FindAtExpeditionId(record.expedition_id);
    const string message =
        fmt::format("The reward of the expedition \"{}\".", mst ? mst->ExpeditionName() : "Expedition");
    for (const RewardDataP& reward : record.reward_list) SendPresent(call, reward, message);
    for (const u64 id : record.card_uniqid_list)
        if (CardDataP* card = FindBy(call.State().card_list, &CardDataP::card_uniqid, id))
            GrowCard(call, *card, 0, record.dear);
    record.status = EXPEDITION_STATUS::NONE;
    record.verify_flag = 1;
    call.Send(RecvExpeditionDataR{record});
}

} // namespace

void AddExpeditionRoutes(Routes& routes) {
    routes.Add(ExpeditionGetList);
    routes.Add(ExpeditionCheck);
    routes.Add(ExpeditionRun);
    routes.Add(ExpeditionImmediateComplete);
    routes.Add(ExpeditionRewardReceiveCheck);
    routes.Add(ExpeditionRewardReceive);
}

} // namespace kelm::server
