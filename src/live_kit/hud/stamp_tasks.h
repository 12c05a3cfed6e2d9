#pragma once

#include "core/enums/position_type.h"
#include "core/task.h"
#include "live_kit/hud/stamps.h"

// Picking, sending and showing stamps. A room's scene has one of these as a field, bound by its layout. A
// stamp is shown also while the room is not connected. `Send` before any pick follows an empty stamp, which
// throws.
namespace kelm {

/// The stamp last picked, shared with the picker's callback.
using PickedStamp = Ptr<Ptr<StampMst>>;

class BattleStampTask {
public:
    /// Picks a stamp, then sends it.
    void PlaySend(Action<> onCompleted = {});
    /// Opens the picker. A picked stamp is kept for `Send`; a closed picker ends the chain there.
    void OpenSelect(Action<> onCompleted);
    /// Sends the stamp last picked, then shows it in my balloon.
    void Send(Action<> onCompleted);
    void PlayRecv(u32 stampId) const { m_opponentStampMessageUI->Play(stampId); }

private:
    Step Opener() const;
    Step Sender() const;

    Ref<StampSelectUI> m_stampSelectUI;
    Ref<StampMessageUI> m_myStampMessageUI, m_opponentStampMessageUI;
    PickedStamp m_mst = New<Ptr<StampMst>>();
    KELM_FIELDS(m_stampSelectUI, m_myStampMessageUI, m_opponentStampMessageUI)
};

/// Has a balloon for each position. Any other place shows nothing.
class CoopStampTask {
public:
    void PlaySend(POSITION_TYPE myPosition, Action<> onCompleted = {}) {
        PlaySend(ToIndex(myPosition), std::move(onCompleted));
    }
    /// Picks a stamp, then shows and sends it for the place `index`.
    void PlaySend(int index, Action<> onCompleted = {});
    void PlayRecv(u32 stampId, POSITION_TYPE position) { PlayRecv(stampId, ToIndex(position)); }
    void PlayRecv(u32 stampId, int index);
    /// Makes the balloons, once, and takes every balloon under `m_stampUIBase` in hierarchy order.
    void Init();
    /// Opens the picker. A picked stamp is kept for `Send`; a closed picker ends the chain there.
    void OpenSelect(Action<> onCompleted);
    /// Shows the stamp last picked in my balloon at once, then sends it.
    void Send(Action<> onCompleted);

private:
    Ref<StampMessageUI> Balloon(int index) const;
    Step Opener() const;
    Step Sender() const;

    Ref<StampSelectUI> m_stampSelectUI;
    ContainerUI m_stampContainerUI;
    Ref<Grid> m_stampUIBase;
    List<Ref<StampMessageUI>> m_stampUIList;
    PickedStamp m_mst = New<Ptr<StampMst>>();
    int m_myIndex = 0;
    bool m_isInit = false;
    KELM_FIELDS(m_stampSelectUI, m_stampContainerUI, m_stampUIBase)
};

} // namespace kelm
