#pragma once

#include "base/event.h"
#include "live_rules/per_param.h"

namespace kelm {

/// The pressure that appeals build up. An appeal raises the other side's value on its param and lowers its
/// own side's. A side whose value reaches the top is stunned: the other side's next appeal is critical, and
/// that appeal, or seven seconds of music time, clears every value.
class StunSystem {
public:
    static constexpr i32 STUN_RANGE_VALUE = 10000;
    static constexpr i32 DANGER_STATE_THRESHOLD = 8000;
    static constexpr i32 STUN_STATE_THRESHOLD = 10000;
    static constexpr float STUN_STATE_RESTORATION_TIME = 7;

    enum class State { NORMAL, DANGER, STUN };

    /// A negative value is always normal.
    static State CheckState(i32 value) {
        return value >= STUN_STATE_THRESHOLD     ? State::STUN
               : value >= DANGER_STATE_THRESHOLD ? State::DANGER
                                                 : State::NORMAL;
    }

    struct StunData {
        /// Each within the range, either way.
        PerParam<i32> Values;

        State GetState(PARAM_TYPE type) const { return CheckState(Values.Get(type)); }
        i32 VocalValue() const { return Values.Vocal; }
        i32 DanceValue() const { return Values.Dance; }
        i32 StyleValue() const { return Values.Style; }
        bool IsVocalDanger() const { return GetState(PARAM_TYPE::VOCAL) == State::DANGER; }
        bool IsDanceDanger() const { return GetState(PARAM_TYPE::DANCE) == State::DANGER; }
        bool IsStyleDanger() const { return GetState(PARAM_TYPE::STYLE) == State::DANGER; }
        /// Whether any param is in that state.
        bool IsDanger() const { return IsAny(State::DANGER); }
        bool IsStun() const { return IsAny(State::STUN); }

    private:
        bool IsAny(State state) const;
    };

    // When a param changes state, and for all six on `Init`, these are raised in this order.
    Event<PARAM_TYPE, State> OnChangedForMyState, OnChangedForRivalState;
    /// With my state and the rival's.
    Event<PARAM_TYPE, State, State> OnChanged;
    /// With whether the side is stunned.
    Event<bool> OnStunForMyPlayer, OnStunForRivalPlayer;

    const StunData& MyData() const { return m_mine; }
    const StunData& RivalData() const { return m_rival; }

    /// Whether an appeal of that side is critical now.
    bool IsCritical(bool isMyUse) const { return m_isStun && isMyUse != m_mine.IsStun(); }

    /// Applies one appeal; `NONE` presses on all three params. A stunned side's appeals change nothing.
    void AddValue(PARAM_TYPE targetType, i32 stunValue, bool isMyUse);
    void Update(float musicTime);
    void Init();

private:
    void Press(bool isMine, PARAM_TYPE targetType, i64 amount);
    void Announce(bool isMine, PARAM_TYPE type, bool isStun);

    StunData m_mine, m_rival;
    bool m_isStun = false;
    float m_stunTime = 0;
};

} // namespace kelm
