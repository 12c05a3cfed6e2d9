#include "live_rules/stun_system.h"

#include "live_rules/live_clock.h"

namespace kelm {

void StunSystem::StunValue::Init() {
    m_value.SetValue(0);
    m_state = StunSystem::State::NORMAL;
    OnChange(m_state);
}

bool StunSystem::StunValue::AddValue(i32 addValue) {
    m_value.AddValue(addValue);
    if (const StunSystem::State state = CheckState(m_value.Value()); state != m_state) {
        m_state = state;
        OnChange(state);
    }
    return m_state == StunSystem::State::STUN;
}

StunSystem::StunData::StunData() {
    // The values belong to this side, which is never copied or moved.
    for (const PARAM_TYPE type : PARAM_TYPES)
        Param(type).OnChange = [this, type](StunSystem::State state) { OnChanged(type, state); };
}

StunSystem::StunValue& StunSystem::StunData::Param(PARAM_TYPE type) {
    return type == PARAM_TYPE::VOCAL ? m_vocalParam : type == PARAM_TYPE::DANCE ? m_danceParam : m_styleParam;
}

void StunSystem::StunData::Init() {
    for (const PARAM_TYPE type : PARAM_TYPES) Param(type).Init();
}

bool StunSystem::StunData::AddValue(PARAM_TYPE type, i32 stunValue) {
    bool isStun = false;
    for (const PARAM_TYPE each : PARAM_TYPES)
        isStun |= Param(each).AddValue(type == each || type == PARAM_TYPE::NONE ? stunValue : 0);
    return m_isStun = isStun;
}

const StunSystem::StunValue& StunSystem::StunData::GetValue(PARAM_TYPE type) const {
    if (IsParam(type)) return const_cast<StunData&>(*this).Param(type);
    static const StunValue unconnected;
    return unconnected;
}

bool StunSystem::StunData::HasStunValue() const {
    return m_vocalParam.State() == StunSystem::State::STUN ||
           m_danceParam.State() == StunSystem::State::STUN || m_styleParam.State() == StunSystem::State::STUN;
}

StunSystem::StunSystem() {
    m_myStunData.Init();
    m_rivalStunData.Init();
    // Only now, so that the first `Init` reaches no one. The sides belong to the system, which is never
    // copied.
    m_myStunData.OnChanged = [this](PARAM_TYPE type, State) { OnChangedState(true, type); };
    m_rivalStunData.OnChanged = [this](PARAM_TYPE type, State) { OnChangedState(false, type); };
}

void StunSystem::AddValue(PARAM_TYPE targetType, i32 stunValue, bool isMyUse) {
    if (m_isStun) {
        if (IsCritical(isMyUse)) Init();
        return;
    }
    // The side that appeals falls and the other rises. Past twice the range every amount moves a value to the
    // same end, so a relayed amount is kept there, where its negation cannot overflow.
    const i32 amount = std::clamp(stunValue, -2 * STUN_RANGE_VALUE, 2 * STUN_RANGE_VALUE);
    const i32 onRival = isMyUse ? amount : -amount;
    m_isApplying = true;
    m_myStunData.AddValue(targetType, -onRival);
    m_rivalStunData.AddValue(targetType, onRival);
    m_isApplying = false;
    m_isStun = m_myStunData.IsStun() || m_rivalStunData.IsStun();
    m_stunTime = LiveTimeManager::MusicTime();
}

void StunSystem::Update(float musicTime) {
    if (m_isStun && musicTime - m_stunTime >= STUN_STATE_RESTORATION_TIME) Init();
}

void StunSystem::Init() {
    m_myStunData.Init();
    m_rivalStunData.Init();
    m_isStun = false;
}

void StunSystem::OnChangedState(bool isMine, PARAM_TYPE type) {
    const State myState = m_myStunData.GetValue(type).State(),
                rivalState = m_rivalStunData.GetValue(type).State();
    (isMine ? OnChangedForMyState : OnChangedForRivalState)(type, isMine ? myState : rivalState);
    OnChanged(type, myState, rivalState);
    // While an appeal is applied, whether the side is stunned, not whether this param is: an appeal on all
    // params that stuns one and leaves a later one in danger must not report the side free again in the same
    // breath. Anywhere else, as when `Init` clears the values, each report is that of the param's new state.
    const StunData& side = isMine ? m_myStunData : m_rivalStunData;
    (isMine ? OnStunForMyPlayer : OnStunForRivalPlayer)(
        m_isApplying ? side.HasStunValue() : side.GetValue(type).State() == State::STUN);
}

} // namespace kelm
