#pragma once

#include "base/event.h"
#include "core/bounded_value.h"
#include "live_rules/per_param.h"

namespace kelm {

/// The pressure that appeals build up. An appeal raises the other side's value on its param and lowers its
/// own side's. A side whose value reaches the top is stunned: the other side's next appeal is critical, and
/// that appeal, or seven seconds of music time, clears every value.
///
/// The values call back into their side and the sides into the system, so none of them is copied.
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

    /// One side's value on one param, within the range either way.
    class StunValue {
    public:
        /// Raised with the new state when it changes, and on every `Init`.
        Action<StunSystem::State> OnChange;

        StunValue() = default;
        StunValue(const StunValue&) = delete;

        /// Back to 0 and normal, announced even when it was normal already.
        void Init();
        /// Whether the value is now at `STUN`.
        bool AddValue(i32 addValue);

        i32 Value() const { return m_value.Value(); }
        StunSystem::State State() const { return m_state; }
        static StunSystem::State CheckState(i32 value) { return StunSystem::CheckState(value); }

    private:
        IntValue m_value{0, -STUN_RANGE_VALUE, STUN_RANGE_VALUE};
        StunSystem::State m_state = StunSystem::State::NORMAL;
    };

    /// One side's three values.
    class StunData {
    public:
        /// A param whose state changed, with the new state.
        Action<PARAM_TYPE, StunSystem::State> OnChanged;

        StunData();
        StunData(const StunData&) = delete;

        /// Every value back to 0. Whether the side was stunned is left as it was: the system's own flag says
        /// whether a stun is in force.
        void Init();
        /// Adds `stunValue` to the param of `type`, or to all three for `NONE`, and 0 to the others; whether
        /// any of them is now at `STUN`.
        bool AddValue(PARAM_TYPE type, i32 stunValue);
        /// A new value, connected to nothing, for anything but the three params.
        const StunValue& GetValue(PARAM_TYPE type) const;

        /// Whether any value was at `STUN` after the last `AddValue`.
        bool IsStun() const { return m_isStun; }
        i32 VocalValue() const { return m_vocalParam.Value(); }
        i32 DanceValue() const { return m_danceParam.Value(); }
        i32 StyleValue() const { return m_styleParam.Value(); }
        PerParam<i32> Values() const { return {VocalValue(), DanceValue(), StyleValue()}; }
        bool IsVocalDanger() const { return m_vocalParam.State() == StunSystem::State::DANGER; }
        bool IsDanceDanger() const { return m_danceParam.State() == StunSystem::State::DANGER; }
        bool IsStyleDanger() const { return m_styleParam.State() == StunSystem::State::DANGER; }
        bool IsDanger() const { return IsVocalDanger() || IsDanceDanger() || IsStyleDanger(); }

    private:
        friend class StunSystem;

        StunValue& Param(PARAM_TYPE type);
        /// Whether any value is at `STUN` right now, in the middle of an `AddValue` too.
        bool HasStunValue() const;

        StunValue m_vocalParam, m_danceParam, m_styleParam;
        bool m_isStun = false;
    };

    // When a param changes state, and for all six on `Init`, these are raised in this order.
    Event<PARAM_TYPE, State> OnChangedForMyState, OnChangedForRivalState;
    /// With my state and the rival's.
    Event<PARAM_TYPE, State, State> OnChanged;
    /// With whether the changed value is at `STUN`; while an appeal is applied, whether any of the side's is.
    Event<bool> OnStunForMyPlayer, OnStunForRivalPlayer;

    StunSystem();
    StunSystem(const StunSystem&) = delete;

    const StunData& MyData() const { return m_myStunData; }
    const StunData& RivalData() const { return m_rivalStunData; }

    /// Whether an appeal of that side is critical now.
    bool IsCritical(bool isMyUse) const { return m_isStun && isMyUse != m_myStunData.IsStun(); }

    /// Applies one appeal; `NONE` presses on all three params. A stunned side's appeals change nothing.
    void AddValue(PARAM_TYPE targetType, i32 stunValue, bool isMyUse);
    void Update(float musicTime);
    void Init();

private:
    void OnChangedState(bool isMine, PARAM_TYPE type);

    StunData m_myStunData, m_rivalStunData;
    bool m_isStun = false;
    float m_stunTime = 0;
    /// Set while an appeal moves the values, whose reports then say whether the side is stunned at all.
    bool m_isApplying = false;
};

} // namespace kelm
