#include "live_kit/hud/stamp_tasks.h"

#include "live_rules/unit_info.h"
#include "userdata/rooms/room_requests.h"

namespace kelm {
namespace {

/// The co-op room shows the stamp as it sends it, the battle room once it is sent.
void PickAndSend(StampSelectUI& picker, const Ref<StampMessageUI>& balloon, bool isShownFirst,
                 const Action<>& onCompleted) {
    picker.Open([balloon, isShownFirst, onCompleted](const Ptr<StampMst>& stamp) {
        const auto show = [balloon, stamp] {
            if (balloon) balloon->Play(stamp);
        };
        if (isShownFirst) show();
        WebSocketProtocol::SendStamp(stamp->StampId, [isShownFirst, show, onCompleted] {
            if (!isShownFirst) show();
            onCompleted();
        });
    });
}

} // namespace

void BattleStampTask::PlaySend(Action<> onCompleted) const {
    PickAndSend(*m_stampSelectUI, m_myStampMessageUI, false, onCompleted);
}

Ref<StampMessageUI> CoopStampTask::Balloon(int index) {
    if (m_stampUIList.empty())
        m_stampUIList = m_stampContainerUI.Instantiate<StampMessageUI>(UnitInfo::NUMBER_OF_POSITION);
    return index >= 0 && index < m_stampUIList.Count() ? m_stampUIList[index] : nullptr;
}

void CoopStampTask::PlaySend(int index, Action<> onCompleted) {
    PickAndSend(*m_stampSelectUI, Balloon(index), true, onCompleted);
}

void CoopStampTask::PlayRecv(u32 stampId, int index) {
    if (const Ref<StampMessageUI> balloon = Balloon(index)) balloon->Play(stampId);
}

} // namespace kelm
