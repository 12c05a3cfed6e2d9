#pragma once

#include "base/list.h"
#include "base/ptr.h"

#include <algorithm>

namespace kelm {

/// What happened in a live, as flags; the team flags combine with the others.
enum class LiveEventType : i32 {
    NONE = 0,
    VOCAL = 2,
    DANCE = 4,
    STYLE = 8,
    DANGER = 16,
    STUN = 32,
    BREAK = 64,
    COUNTER_SUCCESS = 128,
    SKILL_ACTIVETION = 256,
    NORMAL_APPEAL = 512,
    LIVE_APPEAP = 1024,
    SP_APPEAL = 2048,
    VOLTAGE_CHANGED = 4096,
    TEAM_A = 8192,
    TEAM_B = 16384,
    TEAM_A_COUNTER_SUCCESS = TEAM_A | COUNTER_SUCCESS,
    TEAM_B_COUNTER_SUCCESS = TEAM_B | COUNTER_SUCCESS,
    TEAM_A_STUN = TEAM_A | STUN,
    TEAM_B_STUN = TEAM_B | STUN,
    TEAM_A_DANGER = TEAM_A | DANGER,
    TEAM_B_DANGER = TEAM_B | DANGER,
    TEAM_A_BREAK = TEAM_A | BREAK,
    TEAM_B_BREAK = TEAM_B | BREAK,
};

namespace LiveEventTypeExt {

constexpr bool HasFlag(LiveEventType value, LiveEventType flag) {
    return (static_cast<i32>(value) & static_cast<i32>(flag)) == static_cast<i32>(flag);
}
constexpr LiveEventType OnFlag(LiveEventType value, LiveEventType flag) {
    return static_cast<LiveEventType>(static_cast<i32>(value) | static_cast<i32>(flag));
}
constexpr LiveEventType OffFlag(LiveEventType value, LiveEventType flag) {
    return static_cast<LiveEventType>(static_cast<i32>(value) & ~static_cast<i32>(flag));
}

} // namespace LiveEventTypeExt

/// The events raised in a live so far, for conditions to test. No live installs one yet, so every test of an
/// event answers false.
class LiveEventManager {
public:
    static void SetInstance(Ptr<LiveEventManager> instance) { m_instance = std::move(instance); }
    static bool IsInvalid() { return !m_instance; }

    /// Does nothing while none is installed.
    static void OnFlag(LiveEventType eventType) {
        if (m_instance) m_instance->m_state.push_back(eventType);
    }
    /// Whether exactly that value was raised: a combined one matches only itself.
    static bool HasFlag(LiveEventType eventType) {
        return m_instance && std::ranges::find(m_instance->m_state, eventType) != m_instance->m_state.end();
    }
    static LiveEventType CreateEventType(LiveEventType eventType) { return eventType; }

    void ResetFlags() { m_state.clear(); }

private:
    static inline Ptr<LiveEventManager> m_instance;
    List<LiveEventType> m_state;
};

} // namespace kelm
