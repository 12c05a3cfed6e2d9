/*
 * Queues each move with the frame it was sent on, and hands it to the matching callback once that
 * frame is past.
 */
#include "multiplay/battle_live/local_battle_room.h"

#include "platform/scene/time.h"

namespace kelm::battle_live {

void LocalBattleRoom::SendChangeTarget(u64 userId, PARAM_TYPE target) {
    m_sent.push_back({Time::FrameCount(), ChangeTargetNotify{userId, target}});
}

void LocalBattleRoom::SendUseAppeal(u64 userId, POSITION_TYPE position, const LiveAppealDataP& move) {
    m_sent.push_back({Time::FrameCount(), UseAppealNotify{userId, position, move}});
}

void LocalBattleRoom::Relay() {
    const i64 frame = Time::FrameCount();
    // A move sent on frame 10 goes out on frame 11 at the earliest.
    while (!m_sent.empty() && m_sent.front().frame < frame) {
        // Taken off the queue before its callback runs, since a callback may send another move.
        const Sent sent = std::move(m_sent.front());
        m_sent.pop_front();
        if (const auto* target = std::get_if<ChangeTargetNotify>(&sent.notify))
            OnRecvChangeTarget(*target);
        else
            OnRecvUseAppeal(std::get<UseAppealNotify>(sent.notify));
    }
}

} // namespace kelm::battle_live
