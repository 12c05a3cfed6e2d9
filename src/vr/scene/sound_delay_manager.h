#pragma once

#include "platform/scene/component.h"

namespace kelm::vr {

/// Starts music or a voice a set time after the show began, early by the output's latency so that it is heard
/// when due, and in step again after a pause. It plays nothing itself: it tells the caller where to start.
class SoundDelayManager : public Component {
public:
    /// Starts the sound; given the position in milliseconds.
    Action<int> m_onDelayed;
    /// True on a pause, false on the resume.
    Action<bool> m_onPause;

    void Init(float delay);
    /// Replaces a wait under way.
    void Play();
    void Pause(bool pause);
    void Stop(Action<> onCompleted = {});
    void ClearWaitRoutine() { m_playProsess.reset(); }
    void SetElapedTime(float time) { m_elapsedTime = time; }
    float ElapsedTime() const { return m_elapsedTime; }

    /// How long `Play` waits, and where the sound then starts, in milliseconds.
    struct Timing {
        float wait;
        int start;
    };
    static Timing TimingOf(float delay, float elapsed, float latency);

protected:
    void OnDestroy() override { Stop(); }

private:
    void OnUpdate() override;

    /// The wait under way: the seconds waited so far, counting the frame that began it, out of `wait`, and
    /// the position to start at. Each later frame first looks whether the wait is over, then counts itself.
    struct Wait {
        float waited;
        float wait;
        int start;
        i64 frame;
    };

    bool m_initialized = false;
    float m_delay = 0;
    float m_elapsedTime = 0;
    optional<Wait> m_playProsess;
    bool m_playRequest = false;
};

} // namespace kelm::vr
