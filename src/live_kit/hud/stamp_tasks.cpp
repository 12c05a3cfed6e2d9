/*
 * Chains picking a stamp with sending it, for a battle and for a co-op room. The picker step
 * writes the choice into a shared slot, and the send step reads it from there. Opening and sending
 * can also be run singly, with the slot carrying the stamp between them. A battle shows my stamp
 * from the send's callback, a co-op room before sending.
 */
#include "live_kit/hud/stamp_tasks.h"

#include "live_rules/unit_info.h"
#include "userdata/rooms/room_requests.h"

namespace kelm {
namespace {

/// Opens the picker and keeps the stamp picked in `mst`; a picker closed without a pick never calls `next`.
Step PickerStep(const Ref<StampSelectUI>& picker, const PickedStamp& mst) {
    return [picker, mst](Action<> next) {
        picker->Open([mst, next](const Ptr<StampMst>& stamp) {
            *mst = stamp;
            // The slot must be filled before this call, because the send step reads it.
            next();
        });
    };
}

void PlayChain(Step open, Step send, Action<> onCompleted) {
    SingleTask task;
    task.Add("OpenSelect", std::move(open));
    task.Add("Send", std::move(send));
    task.Play(std::move(onCompleted));
}

} // namespace

void BattleStampTask::PlaySend(Action<> onCompleted) {
    PlayChain(Opener(), Sender(), std::move(onCompleted));
}

void BattleStampTask::OpenSelect(Action<> onCompleted) {
    Opener()(std::move(onCompleted));
}

void BattleStampTask::Send(Action<> onCompleted) {
    Sender()(std::move(onCompleted));
}

Step BattleStampTask::Opener() const {
    return PickerStep(m_stampSelectUI, m_mst);
}

Step BattleStampTask::Sender() const {
    // Captures the slot, not its stamp: PlaySend builds this step before anything is picked.
    return [mst = m_mst, balloon = m_myStampMessageUI](const Action<>& onCompleted) {
        // Held separately, so a later pick cannot change what the balloon shows for this send.
        const Ptr<StampMst> stamp = *mst;
        WebSocketProtocol::SendStamp(stamp->StampId(), [balloon, stamp, onCompleted] {
            if (balloon) balloon->Play(stamp);
            onCompleted();
        });
    };
}

void CoopStampTask::Init() {
    // A second run would add another set of balloons.
    if (std::exchange(m_isInit, true)) return;
    m_stampContainerUI.Instantiate(UnitInfo::NUMBER_OF_POSITION);
    // Hidden ones too, so that a balloon that is not shown still keeps its place's index.
    m_stampUIList = m_stampUIBase->GetComponentsInChildren<StampMessageUI>(true);
}

Ref<StampMessageUI> CoopStampTask::Balloon(int index) const {
    // An index outside the list gives no balloon; the stamp is still sent.
    return m_stampUIList.HasIndex(index) ? m_stampUIList[index] : nullptr;
}

void CoopStampTask::PlaySend(int index, Action<> onCompleted) {
    // The sender looks its balloon up when it is built, so the list and my index must be set
    // before that.
    Init();
    m_myIndex = index;
    PlayChain(Opener(), Sender(), std::move(onCompleted));
}

void CoopStampTask::OpenSelect(Action<> onCompleted) {
    Opener()(std::move(onCompleted));
}

void CoopStampTask::Send(Action<> onCompleted) {
    Sender()(std::move(onCompleted));
}

Step CoopStampTask::Opener() const {
    return PickerStep(m_stampSelectUI, m_mst);
}

Step CoopStampTask::Sender() const {
    return [mst = m_mst, balloon = Balloon(m_myIndex)](const Action<>& onCompleted) {
        const Ptr<StampMst> stamp = *mst;
        const u32 stampId = stamp->StampId();
        if (balloon) balloon->Play(stamp);
        WebSocketProtocol::SendStamp(stampId, onCompleted);
    };
}

void CoopStampTask::PlayRecv(u32 stampId, int index) {
    Init();
    if (const Ref<StampMessageUI> balloon = Balloon(index)) balloon->Play(stampId);
}

} // namespace kelm
