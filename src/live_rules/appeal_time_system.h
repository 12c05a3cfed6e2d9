#pragma once

#include "base/event.h"
#include "master/live/music.h"

namespace kelm {

class RandomGenerator;

/// Walks a song's appeal-time windows: one-second spans, each announced by a countdown, in which an appeal
/// earns a bonus.
class AppealTimeSystem {
public:
    static constexpr float DURATION = 1;
    static constexpr float COUNTDOWN_TIME = 3;

    /// Raised with the new state, before `OnStart` or `OnEnd`.
    Event<bool> OnChanged;
    Event<> OnStart, OnEnd, OnStartForCountdown;

    /// The music times at which the windows open, in song order.
    explicit AppealTimeSystem(List<float> startTimes = {}, float countdownTime = COUNTDOWN_TIME)
        : m_startTimes(std::move(startTimes)), m_countdownTime(countdownTime) {}

    /// The start times of the song's pattern of that id, or of one drawn from `dice` without an id; none
    /// when the song has no such pattern.
    static List<float> PickTimings(const MusicMst& music, optional<u32> patternId, RandomGenerator& dice);

    void Update(float musicTime);
    /// The music times at which the windows open, in song order.
    const List<float>& StartTimes() const { return m_startTimes; }
    bool IsAppealTime() const { return m_isAppealTime; }
    /// Raises the events of a change, and nothing for the state already held.
    void SetState(bool isAppealTime);
    /// Drops every listener.
    void Dispose();

private:
    List<float> m_startTimes;
    float m_countdownTime;
    int m_index = 0;
    bool m_isAppealTime = false;
    bool m_isCountingDown = false;
};

} // namespace kelm
