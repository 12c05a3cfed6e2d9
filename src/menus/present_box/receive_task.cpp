/*
 * Receives presents in four steps: send the request, mark the presents, show the result, show new
 * costumes. The steps share the list, callback and response kept in the task's fields, and each
 * passes control on through its next action. The result dialog gets rewards filtered and merged by
 * ReceivedRewards.
 */
#include "menus/present_box/receive_task.h"

#include "core/sequence.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/requests/home_requests.h"

namespace kelm::present_box {

KELM_COMPONENT(ReceiveResultUI)
KELM_COMPONENT(ReceiveTask)

PtrList<RewardData> ReceivedRewards(const PtrList<PresentData>& list, const PresentReceiveData& received) {
    PtrList<RewardData> rewards;
    for (const Ptr<PresentData>& present : list)
        if (Contains(received.m_receivePresentUniqIdList, present->UniqId()))
            rewards.push_back(present->RewardData());
    rewards = OrderByTypeAndId(ToWithMst<RewardData>(Pack(rewards)));
    // Both ids must match: with costume 12 of character 3 owned, reward 3/12 is dropped and 3/13
    // stays.
    std::erase_if(rewards, [&](const Ptr<RewardData>& reward) {
        return reward->IsCostume() &&
               Any(received.m_alreadyGetCostumeList, [&](const Ptr<CostumeData>& owned) {
                   return owned->CharaId() == reward->CharaId() && owned->CostumeId() == reward->CostumeId();
               });
    });
    return rewards;
}

void ReceiveResultUI::Open(const PtrList<RewardData>& rewards, const List<u64>& receivedIds,
                           bool isUnableReceive, const PtrList<CostumeData>& alreadyGetCostumes,
                           Action<> onCompleted) {
    // Tested before the empty case, because filtering out a lone owned costume also leaves no
    // rewards, and the player would be told it cannot be received.
    if (receivedIds.size() == 1 && alreadyGetCostumes.size() == 1)
        return OpenOk(DIALOG_TEXT_ID::PRESENT_BOX_ALREADY_GET_COSTUME, std::move(onCompleted));
    if (rewards.empty()) return OpenOk(DIALOG_TEXT_ID::PRESENT_BOX_CANNOT_RECEIVE, std::move(onCompleted));

    using enum SYSTEM_TEXT_ID;
    // Counts presents, not rewards: five presents merged into two rewards still show 5.
    Show(FormatWith(isUnableReceive ? PRESENT_BOX_RECEIVE_RESULT_WARNING : PRESENT_BOX_RECEIVE_RESULT_INFO,
                    receivedIds.size()),
         rewards, std::move(onCompleted));
}

void ReceiveTask::Play(const Ptr<PresentData>& present, Action<> onUpdate) {
    Play(PtrList<PresentData>{present}, std::move(onUpdate));
}

void ReceiveTask::Play(const PtrList<PresentData>& list, Action<> onUpdate) {
    if (list.empty()) return;
    m_list = list;
    m_onUpdate = std::move(onUpdate);
    // A fresh response keeps an earlier run's ids out of this one.
    m_receiveData = New<PresentReceiveData>();
    // Built once; the steps read the fields, so a replay works on the new list.
    if (!m_task) {
        m_task.emplace();
        m_task->Add("send", Weak(this, &ReceiveTask::Send));
        m_task->Add("mark", Weak(this, &ReceiveTask::Mark));
        m_task->Add("result", Weak(this, &ReceiveTask::ShowResult));
        m_task->Add("costumes", ShowNewCostumes);
    }
    m_task->Play();
}

void ReceiveTask::Send(Action<> next) {
    Protocol::SendPresentReceive(m_list, Weak(this, [this, next](Ptr<PresentReceiveData> received) {
                                     m_receiveData = std::move(received);
                                     next();
                                 }));
}

void ReceiveTask::Mark(Action<> next) {
    // Presents the response does not list stay unmarked.
    for (const Ptr<PresentData>& present : m_list)
        if (Contains(m_receiveData->m_receivePresentUniqIdList, present->PresentUniqId()))
            present->Receive(0);
    m_onUpdate();
    next();
}

void ReceiveTask::ShowResult(Action<> next) {
    const PresentReceiveData& data = *m_receiveData;
    m_receiveResultUI->Open(ReceivedRewards(m_list, data), data.m_receivePresentUniqIdList,
                            data.m_isUnableReceive, data.m_alreadyGetCostumeList, std::move(next));
}

} // namespace kelm::present_box
