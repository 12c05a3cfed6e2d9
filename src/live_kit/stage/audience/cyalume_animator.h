#pragma once

#include "base/fields.h"
#include "core/enums/cyalume_behavior_type.h"
#include "platform/tween/curve.h"

namespace kelm {

/// One way of waving a glow stick. The curves run from 0 to 1 over a cycle.
struct CyalumeAnimation {
    struct Posture {
        Posture() = default;
        Posture(const Posture& other) = default;
        Posture& operator=(const Posture& other) = default;
        Posture(float height, float rotX, float rotZ) : m_height(height), m_rotX(rotX), m_rotZ(rotZ) {}
        void Set(const Posture& other) { *this = other; }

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
    /// Evaluates the curves at `time` into the posture.
    void Update(float time);
    const Posture& GetPosture() const { return m_posture; }

    Curve m_heightCurve;
    Curve m_rotationXCurve;
    Curve m_rotationZCurve;
    float m_beatLength = 2; ///< Beats per cycle.
    float m_length = 1;     ///< Seconds per cycle; the controller sets it from the tempo.
    Posture m_posture;

    KELM_FIELDS(m_heightCurve, m_rotationXCurve, m_rotationZCurve, m_beatLength)
};

/// The nine patterns, in the order of `CYALUME_BEHAVIOR_TYPE`.
using CyalumeAnimations = std::array<CyalumeAnimation*, 9>;

/// Plays one pattern, blending in from where the one before it stood.
class CyalumeAnimator {
public:
    /// Takes the patterns, which must outlive the animator, and plays `HIGHER_FAST` from 0 at once.
    void Init(const CyalumeAnimations& animations);
    void Play(CYALUME_BEHAVIOR_TYPE type, float startingTime, float transitionTime);
    /// None for a type with no pattern.
    CyalumeAnimation* GetAnimation(CYALUME_BEHAVIOR_TYPE type) const;
    void Update(float time);
    const CyalumeAnimation::Posture& GetPosture() const { return m_posture; }
    CYALUME_BEHAVIOR_TYPE GetBehaviorType() const { return m_behaviorType; }

private:
    CyalumeAnimations m_animations{};
    CyalumeAnimation* m_current = nullptr;
    CyalumeAnimation::Posture m_posture; ///< Blended.
    optional<CyalumeAnimation::Posture> m_beforePosture;
    float m_startingTime = 0;
    float m_transitionTime = 0;
    CYALUME_BEHAVIOR_TYPE m_behaviorType = CYALUME_BEHAVIOR_TYPE::HIGHER_FAST;
};

} // namespace kelm
