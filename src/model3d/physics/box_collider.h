#pragma once

#include "platform/scene/component.h"

namespace kelm {

class Rigidbody;

/// A box in its object's space, which sphere casts and overlap tests find by the object's layer. A trigger is
/// passed over by the overlap test.
class BoxCollider : public Component {
public:
    Vec3 Center() const { return m_center; }
    void SetCenter(const Vec3& center) { m_center = center; }
    Vec3 Size() const { return m_size; }
    void SetSize(const Vec3& size) { m_size = size; }
    bool IsTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool isTrigger) { m_isTrigger = isTrigger; }
    /// The body on this object or the nearest above it; empty for a static box.
    Ref<Rigidbody> AttachedRigidbody() const;

    /// The enabled boxes on active objects.
    static const List<Ref<BoxCollider>>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec3 m_center{0.f};
    Vec3 m_size{1.f};
    bool m_isTrigger = false;
    KELM_FIELDS(m_center, m_size, m_isTrigger)
};

/// Makes its object's boxes one body. Nothing here moves bodies: a kinematic one is placed by its object.
class Rigidbody : public Component {
public:
    bool IsKinematic() const { return m_isKinematic; }
    void SetIsKinematic(bool isKinematic) { m_isKinematic = isKinematic; }

private:
    bool m_isKinematic = false;
    KELM_FIELDS(m_isKinematic)
};

struct RaycastHit {
    Ref<BoxCollider> collider;
    Vec3 point{0.f};
    float distance = 0;
};

namespace Physics {

/// The first box that a sphere of `radius` touches on its way from `origin` along `direction` (of length 1),
/// up to `maxDistance`, among the layers of `layerMask` (bit n for layer n). A box counts as grown by the
/// radius on each side.
optional<RaycastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                                u32 layerMask);
/// Whether any box of those layers overlaps the sphere; triggers do not count.
bool CheckSphere(const Vec3& position, float radius, u32 layerMask);

} // namespace Physics

} // namespace kelm
