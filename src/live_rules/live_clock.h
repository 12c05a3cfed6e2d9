#pragma once

#include "base/action.h"
#include "master/live/music.h"

namespace kelm {

/// A callback that waits for the live's music time to reach `m_executeTime`.
struct LiveTimeAction {
    float m_executeTime = 0;
    Action<> m_action;

    /// The music time has reached the execute time.
    bool IsTiming(float musicTime) const { return musicTime >= m_executeTime; }
    void Call() const {
        if (m_action) m_action();
    }
    /// Drops the callback.
    void Dispose() { m_action = nullptr; }
};

/// The clock of one live. Music time counts seconds from the song's start, and is negative during the
/// opening.
class LiveTimeData {
public:
    explicit LiveTimeData(Ptr<kelm::MusicMst> music = New<kelm::MusicMst>());

    const Ptr<kelm::MusicMst>& MusicMst() const { return m_musicMst; }
    float MusicTime() const { return m_musicTime; }
    /// Where the audio is: the call chart and the glow sticks run on this.
    float CallMusicTime() const { return m_musicTime - m_musicMst->DelayTime(); }
    /// The size of the last step.
    float GetMusicDeltaTime() const { return m_musicTime - m_lastMusicTime; }
    /// 0 to 1.
    float GetMusicProgress() const;
    float GetRemainingTime() const { return std::max(m_musicLength - m_musicTime, 0.f); }
    bool IsEnd() const { return GetMusicProgress() >= 1; }

    void ResetTime() { m_musicTime = m_lastMusicTime = 0; }
    /// Runs no actions.
    void SetMusicTime(float time) { m_lastMusicTime = std::exchange(m_musicTime, time); }
    /// Runs the actions that have come due, the one added last first, and gives the new music time.
    float AdvanceTheMusicTime(float deltaTime);

    /// Runs `action` once, in the first advance that reaches the music time `time`.
    void AddAction(float time, Action<> action) { m_actionList.push_back({time, std::move(action)}); }
    /// Drops the actions that have not come due.
    void Dispose();

    bool IsPause() const { return m_isPause; }
    /// Stops game time as a whole; resuming brings back the time scale that was in force.
    void Pause(bool isPause);

private:
    List<LiveTimeAction> m_actionList;
    Ptr<kelm::MusicMst> m_musicMst;
    /// The game's time scale, kept while paused.
    float m_timeScale = 1;
    float m_musicTime = 0;
    float m_lastMusicTime = 0;
    float m_musicLength;
    bool m_isPause = false;
};

/// The clock of the live being played. Without one, times read 0, the live counts as paused and over, and
/// changes do nothing.
namespace LiveTimeManager {

void SetInstance(Ptr<LiveTimeData> clock);
const Ptr<LiveTimeData>& TimeData();
/// Whether no clock is current.
bool IsInvalid();
/// The game's scaled frame time, with or without a clock.
float DeltaTime();

float MusicTime();
float CallMusicTime();
float MusicDeltaTime();
float MusicProgress();
float RemainingTime();
bool IsPause();
bool IsEnd();

void ResetTime();
void SetMusicTime(float time);
float AdvanceTheMusicTime(float deltaTime);
/// By the length of this frame.
float AdvanceTheMusicTime();
void AddAction(float time, Action<> action);
void Pause(bool isPause);
/// The game's time scale, which the live's frame times follow.
void SetTimeScale(float timeScale);
float GetTimeScale();

} // namespace LiveTimeManager

/// A callback that waits for some seconds of music time from when it is made, and runs once.
class LiveTimedAction {
public:
    LiveTimedAction(float endingTime, Action<> onEnded);

    /// Runs the callback once the music time has come.
    void Update();
    bool IsEnd() const { return m_end; }
    /// Drops the callback.
    void Dispose() { m_onEnded = nullptr; }

private:
    bool m_end = false;
    float m_startingTime, m_endingTime;
    Action<> m_onEnded;
};

/// Timed callbacks that can be called off together.
class LiveTimedActionManager {
public:
    void Add(LiveTimedAction action) { m_list.push_back(std::move(action)); }
    /// Runs those that are due, in the order added, then forgets them.
    void Update();
    void RemoveAll() { m_list.clear(); }
    void Dispose();

private:
    List<LiveTimedAction> m_list;
};

} // namespace kelm
