#include "live_kit/hud/stamp_tasks.h"

#include "live_rules/unit_info.h"
#include "userdata/rooms/room_requests.h"

namespace kelm {
namespace {

void OpenPicker(StampSelectUI& picker, const PickedStamp& mst, Action<> onCompleted) {
    picker.Open([mst, onCompleted](const Ptr<StampMst>& stamp) {
        *mst = stamp;
        onCompleted();
    });
}

} // namespace

void BattleStampTask::PlaySend(Action<> onCompleted) {
    OpenSelect([send = Sender(), onCompleted] { send(onCompleted); });
}

void BattleStampTask::OpenSelect(Action<> onCompleted) {
    OpenPicker(*m_stampSelectUI, m_mst, std::move(onCompleted));
}

void BattleStampTask::Send(Action<> onCompleted) {
    Sender()(std::move(onCompleted));
}

Action<Action<>> BattleStampTask::Sender() const {
    return [mst = m_mst, balloon = m_myStampMessageUI](const Action<>& onCompleted) {
        if (const Ptr<StampMst> stamp = *mst)
            WebSocketProtocol::SendStamp(stamp->StampId, [balloon, stamp, onCompleted] {
                if (balloon) balloon->Play(stamp);
                onCompleted();
            });
    };
}

void CoopStampTask::Init() {
    if (std::exchange(m_isInit, true)) return;
    m_stampUIList = m_stampContainerUI.Instantiate<StampMessageUI>(UnitInfo::NUMBER_OF_POSITION);
}

Ref<StampMessageUI> CoopStampTask::Balloon(int index) const {
    return m_stampUIList.HasIndex(index) ? m_stampUIList[index] : nullptr;
}

void CoopStampTask::PlaySend(int index, Action<> onCompleted) {
    Init();
    m_myIndex = index;
    OpenSelect([send = Sender(), onCompleted] { send(onCompleted); });
}

void CoopStampTask::OpenSelect(Action<> onCompleted) {
    OpenPicker(*m_stampSelectUI, m_mst, std::move(onCompleted));
}

void CoopStampTask::Send(Action<> onCompleted) {
    Sender()(std::move(onCompleted));
}

Action<Action<>> CoopStampTask::Sender() const {
    return [mst = m_mst, balloon = Balloon(m_myIndex)](const Action<>& onCompleted) {
        const Ptr<StampMst> stamp = *mst;
        if (!stamp) return;
        if (balloon) balloon->Play(stamp);
        WebSocketProtocol::SendStamp(stamp->StampId, onCompleted);
    };
}

void CoopStampTask::PlayRecv(u32 stampId, int index) {
    Init();
    if (const Ref<StampMessageUI> balloon = Balloon(index)) balloon->Play(stampId);
}

} // namespace kelm
