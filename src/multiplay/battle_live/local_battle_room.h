#pragma once

#include "realtime/messages/battle.h"

#include <deque>
#include <variant>

namespace kelm::battle_live {

/// The room of a battle started on its own, on this device. It relays every move that it is sent, the
/// player's and the computer's, back as a room's notify on a later frame, in the order that they were sent,
/// so that the live applies each as it applies a room's.
class LocalBattleRoom {
public:
    using ChangeTargetNotify = WebSocket::RecvBattleLiveChangeTargetNotify;
    using UseAppealNotify = WebSocket::RecvBattleLiveUseAppealNotify;

    Action<const ChangeTargetNotify&> OnRecvChangeTarget;
    Action<const UseAppealNotify&> OnRecvUseAppeal;

    void SendChangeTarget(u64 userId, PARAM_TYPE target);
    void SendUseAppeal(u64 userId, POSITION_TYPE position, const LiveAppealDataP& move);
    /// Once a frame: the notifies of the moves sent on earlier frames, oldest first. A move sent meanwhile
    /// waits for a later frame.
    void Relay();

private:
    struct Sent {
        i64 frame;
        std::variant<ChangeTargetNotify, UseAppealNotify> notify;
    };
    std::deque<Sent> m_sent;
};

} // namespace kelm::battle_live
