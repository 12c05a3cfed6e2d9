// Missions and their rewards.

#include "server/missions.h"
#include "core/sequence.h"
#include "master/quests/mission.h"
#include "protocol/messages/costume.h"
#include "protocol/messages/mission.h"
#include "server/player.h"
#include "server/presents.h"

namespace kelm::server {
namespace {

void MissionGetList(Call& call, const RecvMissionGetList&) {
    const List<MissionDataP> missions = Missions(call);
    call.Send(RecvMissionGetListInfoR{{missions.begin(), missions.end()}});
}

RewardDataP RewardOf(Call& call, const MissionRewardMst& row) {
    const u64 id = ToRewardId(row.RewardId());
    const u32 charaId = row.RewardType() == REWARD_TYPE::COSTUME ? call.Player().favorite_chara_id : 0;
    return {row.RewardType(), id, row.RewardAmount(), {}, charaId};
}

/// Hands out the rewards of the achieved missions. A mission that is not achieved, or spent, is refused; one
/// whose rewards would not all fit sends them to the present box instead. Both are named in the reply.
void MissionRewardReceive(Call& call, const RecvMissionRewardReceive& request) {
    Missions(call); // starts afresh those whose day or week is over
    RecvMissionNoReceiveR refused;
    RecvMissionUpdateReceiveFlagR received;
    RecvAlreadyGetCostumeR owned;
    for (const u32 id : Distinct(request.mission_id_list, std::identity())) {
        const Ptr<MissionMst> mst = MissionTable::FindAtMissionId(id);
        MissionDataP* mission = FindBy(call.account.missions, &MissionDataP::mission_id, id);
        if (!mst || !mission || mission->progress < mission->progress_max || mission->receive_flag != 0) {
            refused.mission_id_list.push_back(id);
            continue;
        }
        const List<RewardDataP> rewards = Select(
            mst->RewardMstList(), [&](const Ptr<MissionRewardMst>& row) { return RewardOf(call, *row); });
        const bool fits =
            All(rewards, [&](const RewardDataP& reward) { return !HasNoRoomFor(call, reward); });
        for (const RewardDataP& reward : rewards) {
            if (fits) {
                HandOut(call, reward, owned.already_get_costume_list);
            } else {
                SendPresent(call, reward,
                            fmt::format("The reward of the mission \"{}\".", mst->MissionName()));
            }
        }
        if (!fits) refused.mission_id_list.push_back(id);
        mission->receive_flag = 1;
        received.mission_id_list.push_back(id);
    }
    if (!owned.already_get_costume_list.empty()) call.Send(owned);
    if (!refused.mission_id_list.empty()) call.Send(refused);
    if (!received.mission_id_list.empty()) call.Send(received);
}

} // namespace

void AddMissionRoutes(Routes& routes) {
    routes.Add(MissionGetList);
    routes.Add(MissionRewardReceive);
}

} // namespace kelm::server
