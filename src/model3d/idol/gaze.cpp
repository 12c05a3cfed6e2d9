/*
 * Moves an idol's eyes, and lets an object trail a target. `GazeController` passes its calls on to
 * one `Gazer` per eye, which blends the animated rotation with a limited turn towards the target.
 * `NaturalEye` has an update order one higher and multiplies small random glances onto the eyes'
 * rotation. `TrackingManager` is independent of these and springs after a position.
 */
#include "model3d/idol/gaze.h"

#include "model3d/idol/idol_bone.h"
#include "model3d/vector_math.h"
#include "platform/scene/random.h"
#include "platform/scene/rotation.h"
#include "platform/scene/time.h"

namespace kelm {

KELM_COMPONENT(Gazer)
KELM_COMPONENT(NaturalEye)
KELM_COMPONENT(TrackingManager)

void Gazer::OnBegin() {
    m_initialLocalRotation = Quat();
    m_initialLocalRotationInv = glm::conjugate(GetParent()->LocalRotation());
}

void Gazer::OnLateUpdate() {
    if (!m_target) return;
    const Quat animated = LocalRotation();
    // The animated pose is saved first because this overwrites it. The inverse cancels the
    // parent's rotation, so the direction below is measured in the frame above the parent. This
    // relies on the parent keeping the local rotation it had in `OnBegin`.
    SetLocalRotation(m_initialLocalRotationInv);
    const Vec3 direction = InverseTransformDirection(m_target->Position() - Position()) + m_targetOffset;
    const Vec2 turned = Rotations::ToEuler(Rotations::Look(direction));
    // Brings angles into -180 to 180 before the clamp. A turn of 350 becomes -10, and half of that
    // is -5, within the limit of -8; left at 350, it would be clamped to the opposite side.
    const Vec2 look(std::remainder(turned.x, 360.0f), std::remainder(turned.y, 360.0f));
    const Vec2 angles = glm::clamp(look * m_distCoef, Vec2(m_movableAngleMin), Vec2(m_movableAngleMax));

    // With 0.1 s to blend, a frame of 0.02 s changes the weight by 0.2, so a full blend takes five
    // frames. A time of 0 switches at once.
    const float change = m_lerpTime > 0 ? Time::DeltaTime() / m_lerpTime : 1;
    m_lerpRate = m_tracking ? std::min(m_lerpRate + change, 1.0f) : std::max(m_lerpRate - change, 0.0f);
    SetLocalRotation(BlendRotations(
        animated, m_initialLocalRotation * Rotations::FromEuler({0, angles.y, angles.x}), m_lerpRate));
}

GazeController::GazeController(const IdolBone& bones) {
    using enum IdolBone::Type;
    if (!std::ranges::all_of(std::array{EyeRootL, EyeRootR, EyeL, EyeR},
                             [&](IdolBone::Type type) { return !!bones.GetBone(type); }))
        return;
    for (const auto& [root, eye, gazer] : {std::tuple(EyeRootL, EyeL, &m_eyeL), {EyeRootR, EyeR, &m_eyeR}}) {
        *gazer = bones.GetBone(eye)->SafeGetComponent<Gazer>();
        (*gazer)->SetTargetOffset({bones.GetBone(root)->GetLocalPositionX(), 0, 0});
    }
    m_initialized = true;
}

void GazeController::SetTarget(const Ref<Transform>& target) {
    if (!m_initialized) return;
    m_eyeL->SetTarget(target);
    m_eyeR->SetTarget(target);
}

void GazeController::SetGaze(bool gaze) {
    if (!m_initialized) return;
    m_eyeL->SetEnableTracking(gaze);
    m_eyeR->SetEnableTracking(gaze);
}

void GazeController::SetLerpRate(float rate) {
    if (!m_initialized) return;
    m_eyeL->SetLerpRate(rate);
    m_eyeR->SetLerpRate(rate);
}

void NaturalEye::LookAway() {
    m_updateTime = Time::Now() + Random::Range(m_minLookAwayTime, m_maxLookAwayTime);
    const float sideways = Random::Range(-1.0f, 1.0f);
    const float upwards = Random::Range(-1.0f, 1.0f);
    m_targetRotate = Rotations::FromEuler(m_moveableAngle * Vec3(0, sideways, upwards));
    m_state = State::LookAway;
}

void NaturalEye::Focus() {
    m_updateTime = Time::Now() + Random::Range(m_minFocusTime, m_maxFocusTime);
    ResetTargetRotate();
    m_state = State::Idle;
}

void NaturalEye::OnLateUpdate() {
    if (!m_leftEye || !m_rightEye) return;
    // `m_updateTime` is when the present state ends. It starts at 0 in `Idle`, so the first update
    // begins with a glance.
    if (Time::Now() >= m_updateTime) m_state == State::LookAway ? Focus() : LookAway();
    // At normal speed each frame closes 0.7 of the gap, leaving 0.3 and then 0.09. A time scale of
    // 0 holds the glance still.
    m_localRotation = BlendRotations(m_localRotation, m_targetRotate, Time::TimeScale() * m_lerpCoef);
    for (Transform* eye : {m_leftEye.Get(), m_rightEye.Get()})
        eye->SetLocalRotation(eye->LocalRotation() * m_localRotation);
}

void TrackingManager::OnUpdate() {
    if (!m_target) return;
    // The exact solution over the frame, so the path does not depend on the frame rate.
    const float rate = 2 / std::max(m_reachTime, 1e-4f), seconds = Time::DeltaTime();
    const float decay = std::exp(-rate * seconds);
    const Vec3 offset = Position() - m_target->Position();
    // Both lines below need this drift, and it needs the old velocity, so the order matters. With
    // a reach time of 0.1 the rate is 20: from rest at offset 1, after 0.1 s the drift is 2 and
    // the offset (1 + 2) * exp(-2), about 0.41.
    const Vec3 drift = (m_velocity + offset * rate) * seconds;
    m_velocity = (m_velocity - drift * rate) * decay;
    SetPosition(m_target->Position() + (offset + drift) * decay);
}

} // namespace kelm
