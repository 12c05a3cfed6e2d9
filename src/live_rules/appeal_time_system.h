#pragma once

#include "base/event.h"
#include "master/live/appeal_timing.h"
#include "master/live/music.h"

namespace kelm {

class RandomGenerator;

/// Walks a song's appeal-time windows: one-second spans, each announced by a countdown, in which an appeal
/// earns a bonus.
class AppealTimeSystem {
public:
    /// Seconds of warning before a window opens.
    static constexpr i32 COUNTDOWN_TIME = 3;

    /// Raised with the new state, before `OnStart` or `OnEnd`.
    Event<bool> OnChanged;
    Event<> OnStart, OnEnd, OnStartForCountdown;

    /// The windows in song order; with none the system is over at once.
    explicit AppealTimeSystem(List<AppealTimeData> setting = {}, i32 countdownTime = COUNTDOWN_TIME)
        : m_setting(std::move(setting)), m_isEnd(m_setting.empty()), m_countdownTiem(countdownTime) {}

    /// The windows of the song's pattern of that id, or of one drawn from `dice` without an id; none when
    /// the song has no such pattern.
    static List<AppealTimeData> PickTimings(const MusicMst& music, optional<u32> patternId,
                                            RandomGenerator& dice);

    /// Once a frame, with the live's music time.
    void Update(float musicTime);
    const List<AppealTimeData>& Setting() const { return m_setting; }
    bool IsAppealTime() const { return m_isAppealTime; }
    /// Raises the events of a change, and nothing for the state already held.
    void SetState(bool isAppealTime);
    /// Drops every listener.
    void Dispose();

private:
    List<AppealTimeData> m_setting;
    int m_timingId = 0;
    bool m_isAppealTime = false;
    bool m_isEnd;
    /// Whether the countdown of the current window has been announced.
    bool m_isCountStart = false;
    i32 m_countdownTiem;
};

} // namespace kelm
