/*
 * Swings a stiff panel clear of the knees and lets it drop back faster and faster. A late update
 * first lowers the angle by the speed gathered so far, then tests the knees; one that needs a
 * wider angle sets it and zeroes the speed. The rotation is rebuilt from the rest pose each time,
 * so none is written until that pose is taken.
 */
#include "model3d/physics/plane_skirt.h"

#include "model3d/vector_math.h"
#include "platform/scene/rotation.h"
#include "platform/scene/time.h"

namespace kelm {

KELM_COMPONENT(PlaneSkirt)

void PlaneSkirt::ResetSkirtObject(const Ref<SceneNode>& object) {
    for (const Ref<PlaneSkirt>& panel : object->GetComponentsInChildren<PlaneSkirt>(true))
        panel->ResetAngle();
}

void PlaneSkirt::ResetAngle() {
    m_rotationZ = m_returnPower = 0;
    ApplySwing();
}

void PlaneSkirt::ApplySwing() {
    if (m_defaultLocalRotation)
        SetLocalRotation(*m_defaultLocalRotation * Rotations::AngleAxis(m_rotationZ, {0, 0, 1}));
}

void PlaneSkirt::OnLateUpdate() {
    constexpr float RETURN_ACCELERATION = 1500; // degrees per second squared
    m_rotationZ -= m_returnPower * Time::DeltaTime();
    if (m_rotationZ <= 0) m_rotationZ = m_returnPower = 0;
    ApplySwing();
    bool hit = false;
    for (const Ref<Transform>& knee : m_knees) hit |= UpdateCollision(*knee);
    // At 60 frames a second a free frame adds 25 degrees per second, which the next frame turns
    // into a drop of about 0.42 degrees.
    if (!hit) m_returnPower += Time::DeltaTime() * RETURN_ACCELERATION;
}

bool PlaneSkirt::UpdateCollision(const Transform& knee) {
    if (!m_defaultLocalRotation) return false;
    // `PushAngle` measures in the rest pose, so the panel is put there first and turned back if
    // the knee asks for no more than the present angle.
    const Quat remembered = LocalRotation();
    SetLocalRotation(*m_defaultLocalRotation);
    const float angle = PushAngle(knee.Position());
    if (!(m_rotationZ < angle)) {
        SetLocalRotation(remembered);
        return false;
    }
    m_rotationZ = angle;
    m_returnPower = 0;
    ApplySwing();
    return true;
}

float PlaneSkirt::PushAngle(const Vec3& knee) const {
    const Vec3 up = UpAxis();
    const Vec3 lowest = knee - up * m_kneeRadius;
    if (!(glm::dot(up, Position() + up * m_offsetY - lowest) > 0)) return 0;

    const Vec3 local = InverseTransformPoint(lowest);
    Vec3 along(local.x, local.y, 0);
    along -= NormalizedOrZero(glm::cross(along, {0, 0, 1})) * m_offsetY;
    if (along.y > 0) return 0;
    // The angle to a zero vector is 0, where atan2(+0, -0) would give 180 degrees.
    const float angle = along == Vec3(0) ? 0 : glm::degrees(std::atan2(std::abs(along.y), -along.x));
    if (angle > m_moveAngle) return 0;

    const float share = m_length > 0 ? std::min(std::abs(along.x) / m_length, 1.0f) : 1;
    // Widths of 0.2 at the hinge and 0.4 at the hem give 0.3 halfway, so a knee at z = 0.2 is 0.05
    // beyond the side; a band of 0.1 then halves the push.
    const float beyond = std::abs(local.z) - glm::mix(m_inside.m_width, m_outside.m_width, share) * 0.5f;
    const float band = glm::mix(m_inside.m_widthCorrect, m_outside.m_widthCorrect, share);
    if (beyond <= 0) return angle;
    // A band of width 0 stops every push beyond the plate; a negative one clamps to no fading at all.
    const float fade = band == 0 ? 1 : std::clamp(beyond / band, 0.0f, 1.0f);
    return angle * (1 - fade);
}

} // namespace kelm
