#pragma once

#include "base/action.h"

#include <algorithm>

namespace kelm {

/// A countdown that fires once; its owner starts it again.
class ActionTimer {
public:
    void Start(float seconds, Action<> onExecute) {
        m_time = seconds;
        m_onExecute = std::move(onExecute);
        Restart();
    }
    /// Also lifts a pause.
    void Restart() {
        m_elapsedTime = 0;
        m_isEnd = m_isPause = false;
    }
    void Pause(bool isPause) { m_isPause = isPause; }
    void Stop(bool callEvent) {
        m_isEnd = true;
        if (callEvent) m_onExecute();
    }
    /// Ends without calling anything.
    void Kill() { m_isEnd = true; }
    void TimeScale(float timeScale) { m_timeScale = timeScale; }
    /// Drops the callback.
    void Dispose() { m_onExecute = nullptr; }

    void Update(float deltaTime) {
        if (m_isEnd || m_isPause) return;
        m_elapsedTime += m_timeScale * deltaTime;
        if (m_elapsedTime >= m_time) Stop(true);
    }

    bool IsPause() const { return m_isPause; }
    bool IsEnd() const { return m_isEnd; }
    float Time() const { return m_time; }
    float ElapsedTime() const { return m_elapsedTime; }
    float RemainingTime() const { return std::max(m_time - m_elapsedTime, 0.f); }

private:
    float m_elapsedTime = 0;
    float m_time = 0;
    float m_timeScale = 1;
    bool m_isPause = false;
    /// Idle until the first `Start`.
    bool m_isEnd = true;
    Action<> m_onExecute;
};

} // namespace kelm
