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
    m_localRotation = LocalRotation();
    if (HasParent())
        m_baseAxis = NormalizedOrZero(InverseTransformDirection(Position() - GetParent()->Position()));
    Camera::OnAnyPreRender += Weak(this, &AxisBillboard::Face);
}

void AxisBillboard::Face(Camera& camera) {
    if (!m_cameraCenter || !IsActiveAndEnabled() ||
        std::ranges::none_of(m_cameraList, [&](const Ref<Camera>& listed) { return listed == &camera; }))
        return;
    SetLocalRotation(m_localRotation);
    const Vec3 towards = InverseTransformDirection(m_cameraCenter->Position() - Position());
    SetLocalRotation(m_localRotation * Rotations::Look(towards * (1.0f - glm::abs(m_baseAxis)), m_baseAxis));
}

} // namespace kelm
