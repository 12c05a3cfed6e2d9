#pragma once

#include "platform/scene/component.h"

namespace kelm {

/// A stiff skirt panel, hinged at its object, that swings about its z axis just far enough to clear the
/// knees and then falls back. At rest the plate lies in the plane y = `m_offsetY`, from x = 0 at the hinge
/// to x = -`m_length` at the hem, centred on z = 0; the knees push it towards -y.
class PlaneSkirt : public Component {
public:
    struct SkirtEdge {
        float m_width = 0;
        float m_widthCorrect = 0; ///< The band beyond each side in which a knee pushes less and less.
        KELM_FIELDS(m_width, m_widthCorrect)
    };

    /// Resets every panel on and below the object, inactive ones included.
    static void ResetSkirtObject(const Ref<SceneNode>& object);

    void ResetAngle();
    /// Widens the swing if this knee needs more than it has, and says whether it did.
    bool UpdateCollision(const Transform& knee);

    float Length() const { return m_length; }
    void SetLength(float length) { m_length = length; }
    const List<Ref<Transform>>& Knees() const { return m_knees; }
    void SetKnees(List<Ref<Transform>> knees) { m_knees = std::move(knees); }
    const SkirtEdge& Inside() const { return m_inside; }
    void SetInside(const SkirtEdge& edge) { m_inside = edge; }
    const SkirtEdge& Outside() const { return m_outside; }
    void SetOutside(const SkirtEdge& edge) { m_outside = edge; }

    float m_length = 0;
    SkirtEdge m_inside;  ///< At the hinge.
    SkirtEdge m_outside; ///< At the hem.
    float m_offsetY = 0;
    float m_moveAngle = 179; ///< A push of more degrees is ignored.
    List<Ref<Transform>> m_knees;
    float m_kneeRadius = 0.08f; ///< In world units.

    KELM_FIELDS(m_length, m_inside, m_outside, m_offsetY, m_moveAngle, m_knees, m_kneeRadius)

protected:
    void OnCreate() override { SetUpdateOrder(UpdateOrder::SPRINGS); }
    void OnBegin() override { m_defaultLocalRotation = LocalRotation(); }

private:
    void OnLateUpdate() override;
    /// In degrees; needs the panel at its rest rotation.
    float PushAngle(const Vec3& knee) const;
    void ApplySwing();

    optional<Quat> m_defaultLocalRotation; ///< Once started.
    float m_rotationZ = 0;                 ///< Degrees.
    float m_returnPower = 0;               ///< Degrees per second.
};

} // namespace kelm
