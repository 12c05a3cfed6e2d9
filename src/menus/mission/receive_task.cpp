/*
 * Claims mission rewards as a chain of steps, each starting the next through its callback: send,
 * refresh, redraw, result, costumes. The steps share the task's members: Send fills the lists of
 * refused missions and owned costumes, Refresh the new mission list, and ShowResult works out from
 * the claimed list and the refusals what to show. The scene is therefore redrawn before the result
 * dialog opens.
 */
#include "menus/mission/receive_task.h"

#include "content/sound/voice_player.h"
#include "core/sequence.h"
#include "protocol/messages/costume.h"
#include "protocol/messages/mission.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/cards/costume_data.h"
#include "userdata/managers/mng_mission_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm::mission {

KELM_COMPONENT(ReceiveResultUI)

PtrList<RewardData> ReceivedRewards(const PtrList<MissionData>& list, const List<u32>& unreceivedIds) {
    PtrList<RewardData> rewards;
    // With missions 1, 2 and 3 claimed and 2 refused, the rewards of 1 and 3 are gathered.
    for (const Ptr<MissionData>& mission : list)
        if (!Contains(unreceivedIds, mission->MissionId())) AddRange(rewards, mission->RewardList());
    return OrderByTypeAndId(ToWithMst<RewardData>(Pack(rewards)));
}

SYSTEM_TEXT_ID ResultTextId(const List<u32>& unreceivedIds, const PtrList<CostumeData>& alreadyGetCostumes) {
    const bool isWarning = !unreceivedIds.empty() || !alreadyGetCostumes.empty();
    return isWarning ? SYSTEM_TEXT_ID::MISSION_RECEIVE_RESULT_WARNING
                     : SYSTEM_TEXT_ID::MISSION_RECEIVE_RESULT_INFO;
}

void ReceiveResultUI::Open(const PtrList<RewardData>& rewards, const List<u32>& unreceivedIds,
                           const PtrList<CostumeData>& alreadyGetCostumes, Action<> onCompleted) {
    // With no rewards to list, a plain message replaces the result; onCompleted goes with it, so
    // the run can go on.
    if (rewards.empty()) return OpenOk(DIALOG_TEXT_ID::MISSION_CANNOT_RECEIVE, std::move(onCompleted));
    VoiceGroupTypeExt::PlayAtRandom(VoiceGroupType::MISSIONCOMPLETE, MngPlayerData::FavoriteCharaId());
    Show(ToText(ResultTextId(unreceivedIds, alreadyGetCostumes)), rewards, std::move(onCompleted),
         [] { VoicePlayer::Stop(); });
}

void ReceiveTask::Play(const Ptr<MissionData>& mission, Action<PtrList<MissionData>> onUpdate) {
    Play(PtrList<MissionData>{mission}, std::move(onUpdate));
}

void ReceiveTask::Play(const PtrList<MissionData>& list, Action<PtrList<MissionData>> onUpdate) {
    m_missionList = list;
    m_onUpdate = std::move(onUpdate);
    // Emptied for each run, since Send fills them only when the server sends the items; old
    // entries would hide rewards or raise a false warning.
    m_unreceiveMissionIdList.clear();
    m_alreadyGetCostumeList.clear();
    // The steps are added once and read the members when they run, so later runs reuse them with
    // the new list and onUpdate.
    if (!m_task) {
        m_task.emplace();
        m_task->Add("send", Weak(this, &ReceiveTask::Send));
        m_task->Add("refresh", Weak(this, &ReceiveTask::Refresh));
        m_task->Add("redraw", Weak(this, [this](Action<> next) {
                        m_onUpdate(m_latestMissionList);
                        next();
                    }));
        m_task->Add("result", Weak(this, &ReceiveTask::ShowResult));
        m_task->Add("costumes", ShowNewCostumes);
    }
    m_task->Play();
}

void ReceiveTask::Send(Action<> next) {
    // Both items come ahead of the reply: the costumes that were owned already, and the missions whose
    // rewards were not handed out.
    Protocol::recv_already_get_costume_r_once += Weak(this, [this](const RecvAlreadyGetCostumeR& owned) {
        m_alreadyGetCostumeList = ToWithMst<CostumeData>(owned.already_get_costume_list);
    });
    Protocol::recv_mission_no_receive_r_once += Weak(this, [this](const RecvMissionNoReceiveR& refused) {
        m_unreceiveMissionIdList = refused.mission_id_list;
    });
    // Sent after both handlers are in place, so neither item can arrive unheard.
    Protocol::send_mission_reward_receive(Select(m_missionList, &MissionData::MissionId), std::move(next));
}

void ReceiveTask::Refresh(Action<> next) {
    MngMissionData::SendMissionGetList(Weak(this, [this, next](PtrList<MissionData> list) {
        m_latestMissionList = std::move(list);
        next();
    }));
}

void ReceiveTask::ShowResult(Action<> next) {
    m_receiveResultUI->Open(ReceivedRewards(m_missionList, m_unreceiveMissionIdList),
                            m_unreceiveMissionIdList, m_alreadyGetCostumeList, std::move(next));
}

} // namespace kelm::mission
