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

    /// Negative times mirror the positive ones.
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

private:
    const CyalumeAnimation* m_current = nullptr;
    CyalumeAnimation::Posture m_posture; ///< The pattern's own, as last evaluated.
    optional<CyalumeAnimation::Posture> m_beforePosture;
    float m_startingTime = 0;
    float m_transitionTime = 0;
};

} // namespace kelm
