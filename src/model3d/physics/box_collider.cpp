/*
 * Keeps a list of the enabled boxes and answers sphere queries by walking through it. OnEnable and
 * OnDisable maintain the list, so a disabled box is not found. Both queries turn the sphere's
 * centre into the box's own frame, where the box is centred on the origin and lies along the axes.
 * SphereCast also reports triggers, which CheckSphere skips.
 */
#include "model3d/physics/box_collider.h"

#include "platform/scene/scene_object.h"

namespace kelm {

KELM_COMPONENT(BoxCollider)
KELM_COMPONENT(Rigidbody)

namespace {

List<Ref<BoxCollider>> g_boxes;

bool InMask(const BoxCollider& box, u32 layerMask) {
    // Layer 3 with mask 8 gives 8 >> 3 & 1 = 1, a match. The `& 31` keeps the shift within the
    // mask's 32 bits.
    return (layerMask >> (box.GetLayer() & 31) & 1u) != 0;
}

/// The box's half size in the world, with the object's scale.
Vec3 HalfExtents(const BoxCollider& box) {
    // A mirrored object has a negative scale, and the absolute value keeps the extent positive:
    // size 2 at scale -3 gives 3.
    return glm::abs(box.Size() * box.LossyScale()) * 0.5f;
}

} // namespace

const List<Ref<BoxCollider>>& BoxCollider::All() {
    return g_boxes;
}

void BoxCollider::OnEnable() {
    g_boxes.push_back(this);
}

void BoxCollider::OnDisable() {
    std::erase(g_boxes, Ref<BoxCollider>(this));
}

Ref<Rigidbody> BoxCollider::AttachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
}

namespace Physics {

optional<RaycastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                                u32 layerMask) {
    optional<RaycastHit> nearest;
    for (const Ref<BoxCollider>& box : g_boxes) {
        if (!InMask(*box, layerMask)) continue;
        // In the box's own frame, the sphere's path is a ray against the box grown by the radius.
        const Quat rotation = box->Rotation();
        const Vec3 centre = box->TransformPoint(box->Center());
        const Vec3 from = glm::inverse(rotation) * (origin - centre),
                   along = glm::inverse(rotation) * direction;
        const Vec3 half = HalfExtents(*box) + radius;
        // Starting at 0 gives a sphere that begins inside a grown box a hit at distance 0, and
        // rules out boxes behind it, whose `leave` turns negative.
        float enter = 0, leave = maxDistance;
        bool isMissed = false;
        for (int axis = 0; axis < 3 && !isMissed; ++axis) {
            // The path runs parallel to these two faces, so there is nothing to divide by: it is
            // either between them all the way or never.
            if (std::abs(along[axis]) < 1e-8f) {
                isMissed = std::abs(from[axis]) > half[axis];
                continue;
            }
            // With a half size of 1, a radius of 0.5 and a start at -5 moving by +1, the path
            // enters at (-1.5 + 5) / 1 = 3.5 and leaves at 6.5.
            float near = (-half[axis] - from[axis]) / along[axis],
                  far = (half[axis] - from[axis]) / along[axis];
            if (near > far) std::swap(near, far);
            enter = std::max(enter, near);
            leave = std::min(leave, far);
            isMissed = enter > leave;
        }
        if (isMissed || (nearest && nearest->distance <= enter)) continue;
        // The point is the sphere's centre at the touch, not the spot on the box. Of two boxes at
        // equal distance the one earlier in the list is kept.
        nearest = RaycastHit{box, origin + direction * enter, enter};
    }
    return nearest;
}

bool CheckSphere(const Vec3& position, float radius, u32 layerMask) {
    return std::ranges::any_of(g_boxes, [&](const Ref<BoxCollider>& box) {
        if (box->IsTrigger() || !InMask(*box, layerMask)) return false;
        const Vec3 local = glm::inverse(box->Rotation()) * (position - box->TransformPoint(box->Center()));
        const Vec3 half = HalfExtents(*box);
        // The clamp gives the box's nearest point to the centre. For a half size of 1 and a centre
        // at (2, 0, 0) that is (1, 0, 0), so a radius of 1 just overlaps.
        return glm::length(local - glm::clamp(local, -half, half)) <= radius;
    });
}

} // namespace Physics

} // namespace kelm
