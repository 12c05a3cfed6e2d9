#pragma once

#include "live/timing_adjust/timing_measurement.h"
#include "platform/scene/component.h"

namespace kelm {
class AnimationPlayer;
class SoundSource;
class UIButtonEvent;
} // namespace kelm

namespace kelm::timing_adjust {

class TimingTimer;

/// Plays the timing music and measures every tap of the touch area against its beats.
class TimingAdjuster : public Component {
public:
    /// The range of `RangeRevise`.
    static constexpr float RANGE_MAX = 0.5f, RANGE_MIN = -0.5f;

    /// When the music has played to its end, with the correction; at once with 0 when it cannot be played.
    Action<int> mEnded;
    /// The sound bank of the last music played.
    const string& CueSheetName() const { return m_cueSheetName; }

    void Play(float intervalTime, float startTime);
    /// Pausing and resuming both end the measurement.
    void SetIsPause(bool isPause);
    void TouchEvent();
    float RangeRound(float val) const { return timing_adjust::RangeRound(val, m_interval); }
    static float RangeRevise(float val, float max, float min) {
        return timing_adjust::RangeRevise(val, max, min);
    }
    int GetCorrectValue() const { return timing_adjust::GetCorrectValue(m_touchTimeList); }
    void OnInterval();
    bool OnCheck() const;

private:
    void Stop();

    Ref<UIButtonEvent> m_screenTouchUI;
    Ref<AnimationPlayer> m_animEvent;
    Ref<TimingTimer> m_timer;
    bool m_isPlaying = false, m_isPause = false;
    Ref<SoundSource> m_music;
    float m_interval = 0;
    List<float> m_touchTimeList;
    string m_cueSheetName;
    KELM_FIELDS(m_screenTouchUI, m_animEvent, m_timer)
};

} // namespace kelm::timing_adjust
