#pragma once

#include "base/fields.h"
#include "platform/tween/curve.h"

namespace kelm {

/// One way of waving a glow stick. The curves run from 0 to 1 over a cycle.
struct CyalumeAnimation {
    struct Posture {
        float m_height = 0;
        float m_rotX = 0; ///< Towards the stage, in turns.
        float m_rotZ = 0; ///< Sideways.
    };

    /// Sets the cycle from the tempo.
    void CalcLength(u32 bpm);
    /// Where `time` falls in a cycle, 0 to 1. Negative times mirror the positive ones.
    float GetPeriod(float time) const;
    float GetHeight(float period) const { return m_heightCurve.Evaluate(period); }
    float GetRotationX(float period) const { return m_rotationXCurve.Evaluate(period); }
    float GetRotationZ(float period) const { return m_rotationZCurve.Evaluate(period); }
    Posture Evaluate(float time) const;

    Curve m_heightCurve;
    Curve m_rotationXCurve;
    Curve m_rotationZCurve;
    float m_beatLength = 2; ///< Beats per cycle.
    float m_length = 1;     ///< Seconds per cycle; the controller sets it from the tempo.

    KELM_FIELDS(m_heightCurve, m_rotationXCurve, m_rotationZCurve, m_beatLength)
};

/// Plays one pattern, blending in from where the one before it stood.
class CyalumeAnimator {
public:
    /// `pattern` must outlive its play.
    void Play(const CyalumeAnimation& pattern, float startingTime, float transitionTime);
    CyalumeAnimation::Posture Update(float time);
    /// As the last update left it.
    CyalumeAnimation::Posture GetPosture() const { return m_output; }

private:
    const CyalumeAnimation* m_current = nullptr;
    CyalumeAnimation::Posture m_posture; ///< The pattern's own, as last evaluated.
    CyalumeAnimation::Posture m_output;  ///< Blended.
    optional<CyalumeAnimation::Posture> m_beforePosture;
    float m_startingTime = 0;
    float m_transitionTime = 0;
};

} // namespace kelm
