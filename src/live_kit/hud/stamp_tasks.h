#pragma once

#include "core/enums/position_type.h"
#include "live_kit/hud/stamps.h"

// Picking, sending and showing stamps. A room's scene has one of these as a field, bound by its layout. A
// stamp is shown also while the room is not connected; `onCompleted` never runs if none is picked.
namespace kelm {

class BattleStampTask {
public:
    void PlaySend(Action<> onCompleted = {}) const;
    void PlayRecv(u32 stampId) const { m_opponentStampMessageUI->Play(stampId); }

private:
    Ref<StampSelectUI> m_stampSelectUI;
    Ref<StampMessageUI> m_myStampMessageUI, m_opponentStampMessageUI;
    KELM_FIELDS(m_stampSelectUI, m_myStampMessageUI, m_opponentStampMessageUI)
};

/// Has a balloon for each position. Any other place shows nothing.
class CoopStampTask {
public:
    void PlaySend(POSITION_TYPE myPosition, Action<> onCompleted = {}) {
        PlaySend(ToIndex(myPosition), std::move(onCompleted));
    }
    void PlaySend(int index, Action<> onCompleted = {});
    void PlayRecv(u32 stampId, POSITION_TYPE position) { PlayRecv(stampId, ToIndex(position)); }
    void PlayRecv(u32 stampId, int index);
    /// Closes the stamp picker at once, if it is open.
    void CompleteClose() {
        if (m_stampSelectUI) m_stampSelectUI->CompleteClose();
    }

private:
    Ref<StampMessageUI> Balloon(int index);

    Ref<StampSelectUI> m_stampSelectUI;
    ContainerUI m_stampContainerUI;
    List<Ref<StampMessageUI>> m_stampUIList;
    KELM_FIELDS(m_stampSelectUI, m_stampContainerUI)
};

} // namespace kelm
