#pragma once

#include "core/task.h"
#include "menu_kit/receive/receive_result_ui.h"
#include "userdata/items/present_data.h"

namespace kelm::present_box {

/// What was received: the count and the rewards, with a warning when some presents stayed in the box.
class ReceiveResultUI : public ReceiveResultUIBase {
public:
    void Open(const PtrList<RewardData>& rewards, const List<u64>& receivedIds, bool isUnableReceive,
              const PtrList<CostumeData>& alreadyGetCostumes, Action<> onCompleted);
};

/// Receives one present or many: asks the server, marks what it took, shows the rewards and then the new
/// costumes.
class ReceiveTask : public Component {
public:
    void Play(const Ptr<PresentData>& present, Action<> onUpdate);
    /// `onUpdate` runs once the presents are marked, before the result opens. An empty list does nothing.
    void Play(const PtrList<PresentData>& list, Action<> onUpdate);

private:
    void Send(Action<> next);
    void Mark(Action<> next);
    void ShowResult(Action<> next);

    Ref<ReceiveResultUI> m_receiveResultUI;
    PtrList<PresentData> m_list;
    Action<> m_onUpdate;
    Ptr<PresentReceiveData> m_receiveData;
    optional<SingleTaskReusable> m_task;
    KELM_FIELDS(m_receiveResultUI)
};

/// The rewards of the presents that were received, one to each kind with the amounts summed, in the order of
/// their kinds, without the costumes that were already owned.
PtrList<RewardData> ReceivedRewards(const PtrList<PresentData>& list, const PresentReceiveData& received);

} // namespace kelm::present_box
