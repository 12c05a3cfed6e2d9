#include "live_rules/stun_system.h"

#include "core/sequence.h"
#include "live_rules/live_clock.h"

namespace kelm {

bool StunSystem::StunData::IsAny(State state) const {
    return Any(PARAM_TYPES, [&](PARAM_TYPE type) { return GetState(type) == state; });
}

void StunSystem::AddValue(PARAM_TYPE targetType, i32 stunValue, bool isMyUse) {
    if (m_isStun) {
        if (IsCritical(isMyUse)) Init();
        return;
    }
    const i64 onRival = isMyUse ? stunValue : -i64{stunValue};
    Press(true, targetType, -onRival);
    Press(false, targetType, onRival);
    m_isStun = m_mine.IsStun() || m_rival.IsStun();
    m_stunTime = LiveTimeManager::MusicTime();
}

void StunSystem::Press(bool isMine, PARAM_TYPE targetType, i64 amount) {
    StunData& side = isMine ? m_mine : m_rival;
    for (const PARAM_TYPE type : PARAM_TYPES) {
        if (targetType != type && targetType != PARAM_TYPE::NONE) continue;
        const State before = side.GetState(type);
        side.Values[type] = static_cast<i32>(
            std::clamp<i64>(side.Values[type] + amount, -STUN_RANGE_VALUE, STUN_RANGE_VALUE));
        if (side.GetState(type) != before) Announce(isMine, type, side.IsStun());
    }
}

void StunSystem::Update(float musicTime) {
    if (m_isStun && musicTime - m_stunTime >= STUN_STATE_RESTORATION_TIME) Init();
}

void StunSystem::Init() {
    for (const bool isMine : {true, false}) {
        for (const PARAM_TYPE type : PARAM_TYPES) {
            (isMine ? m_mine : m_rival).Values[type] = 0;
            Announce(isMine, type, false);
        }
    }
    m_isStun = false;
}

void StunSystem::Announce(bool isMine, PARAM_TYPE type, bool isStun) {
    const State myState = m_mine.GetState(type), rivalState = m_rival.GetState(type);
    (isMine ? OnChangedForMyState : OnChangedForRivalState)(type, isMine ? myState : rivalState);
    OnChanged(type, myState, rivalState);
    (isMine ? OnStunForMyPlayer : OnStunForRivalPlayer)(isStun);
}

} // namespace kelm
