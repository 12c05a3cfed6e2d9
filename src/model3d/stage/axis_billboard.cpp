/*
 * Turns an object about a fixed axis towards a camera centre just before a listed camera draws.
 * The axis and the rest rotation are taken once, at creation, and each turn is computed afresh
 * from them, so turns for several cameras do not add up.
 */
#include "model3d/stage/axis_billboard.h"

#include "model3d/vector_math.h"
#include "platform/scene/rotation.h"

namespace kelm {

KELM_COMPONENT(AxisBillboard)

void AxisBillboard::SetCamera(const Ref<Camera>& camera) {
    if (camera) SetCamera({camera}, camera->GetTransform());
}

void AxisBillboard::SetCamera(List<Ref<Camera>> cameraList, const Ref<Transform>& cameraCenter) {
    m_cameraList = std::move(cameraList);
    m_cameraCenter = cameraCenter;
}

void AxisBillboard::OnCreate() {
    m_transform = GetTransform();
    m_localRotation = m_transform->LocalRotation();
    m_baseAxis = NormalizedOrZero(m_transform->InverseTransformDirection(
        m_transform->Position() - m_transform->GetParent()->Position()));
    // An axis of (0, 1, 0) gives (1, 0, 1), which removes the height from the direction to the
    // camera.
    m_convertPlaneVector = 1.0f - glm::abs(m_baseAxis);
    Camera::OnAnyPreRender += Weak(this, &AxisBillboard::Face);
}

Ref<Camera> AxisBillboard::FindCamera(const Camera& camera) const {
    const auto found =
        std::ranges::find_if(m_cameraList, [&](const Ref<Camera>& listed) { return listed == &camera; });
    return found == m_cameraList.end() ? nullptr : *found;
}

void AxisBillboard::Face(Camera& camera) {
    // Only a camera that draws the figure turns it.
    if (!m_cameraCenter || !IsActiveAndEnabled() || !camera.Shows(GetLayer()) || !FindCamera(camera)) return;
    // Back to rest first: the direction is measured in this frame, and the new turn is applied on
    // top of it.
    m_transform->SetLocalRotation(m_localRotation);
    const Vec3 towards =
        m_transform->InverseTransformDirection(m_cameraCenter->Position() - m_transform->Position());
    m_transform->SetLocalRotation(m_localRotation *
                                  Rotations::Look(towards * m_convertPlaneVector, m_baseAxis));
}

} // namespace kelm
