#pragma once

#include "core/scene/cachable_behaviour.h"

namespace kelm {

class IdolBone;

/// Turns the eye on its object towards a target, within narrow limits. The eye looks along its own -x, and
/// its parent is turned so that this is the face's +z.
class Gazer : public Component {
public:
    void SetTarget(const Ref<Transform>& target) { m_target = target; }
    /// Blends towards the target, or back to the animated pose.
    void SetEnableTracking(bool tracking) { m_tracking = tracking; }
    /// Added to the direction of the target, in the face's frame.
    void SetTargetOffset(const Vec3& offset) { m_targetOffset = offset; }
    /// The present weight of the gaze, from 0 to 1.
    void SetLerpRate(float rate) { m_lerpRate = rate; }

protected:
    void OnCreate() override { SetUpdateOrder(UpdateOrder::GAZE); }
    void OnBegin() override;

private:
    void OnLateUpdate() override;

    OptionalRef<Transform> m_target;
    bool m_tracking = false;
    Vec3 m_movableAngleMin{-1, -8, 0}; ///< Degrees: vertical, horizontal; z is not used.
    Vec3 m_movableAngleMax{2, 8, 0};
    Vec2 m_distCoef{0.5f}; ///< The share of the look angle that the eye follows.
    Vec3 m_targetOffset;
    float m_lerpTime = 0.1f; ///< Seconds to blend fully in or out.
    Quat m_initialLocalRotation;
    Quat m_initialLocalRotationInv;
    float m_lerpRate = 0;

    KELM_FIELDS(m_target, m_tracking, m_movableAngleMin, m_movableAngleMax, m_distCoef, m_targetOffset,
                m_lerpTime)
};

/// Steers both eyes of an idol. It ignores every call if one of the four eye bones is missing.
class GazeController {
public:
    explicit GazeController(const IdolBone& bones);

    void SetTarget(const Ref<Transform>& target);
    void SetGaze(bool gaze);
    /// 1 shows the gaze at once; 0 lets it blend in.
    void SetLerpRate(float rate);

private:
    Ref<Gazer> m_eyeL;
    Ref<Gazer> m_eyeR;
    bool m_initialized = false;
};

/// Lets a pair of eyes glance aside now and then. The glance is laid over each frame's pose, so the face's
/// motions must key the eyes' rotation.
class NaturalEye : public Component {
public:
    void LookAway();
    void Focus();
    void ResetTargetRotate() { m_targetRotate = Quat(); }

protected:
    void OnCreate() override { SetUpdateOrder(UpdateOrder::GAZE + 1); }

private:
    enum class State { Idle, LookAway };

    void OnLateUpdate() override;

    OptionalRef<Transform> m_leftEye;
    OptionalRef<Transform> m_rightEye;
    Vec3 m_moveableAngle{0, 2, 1}; ///< Degrees.
    float m_minFocusTime = 1;
    float m_maxFocusTime = 1.5f;
    float m_minLookAwayTime = 0.4f;
    float m_maxLookAwayTime = 0.6f;
    float m_lerpCoef = 0.7f; ///< Per frame.
    State m_state = State::Idle;
    double m_updateTime = 0;
    Quat m_targetRotate;
    Quat m_localRotation;

    KELM_FIELDS(m_leftEye, m_rightEye, m_moveableAngle, m_minFocusTime, m_maxFocusTime, m_minLookAwayTime,
                m_maxLookAwayTime, m_lerpCoef)
};

/// Follows a target's position like a critically damped spring.
class TrackingManager : public CachableBehaviour {
public:
    void SetTarget(const Ref<Transform>& target) { m_target = target; }
    /// Jumps to the target, keeping the velocity. Nothing without a target.
    void SetTargetPositionToSelf() {
        if (m_target) SetPosition(m_target->Position());
    }

private:
    void OnUpdate() override;

    OptionalRef<Transform> m_target;
    float m_reachTime = 0.1f; ///< Roughly the seconds to reach a still target.
    Vec3 m_velocity;

    KELM_FIELDS(m_target, m_reachTime)
};

} // namespace kelm
