#pragma once

#include "platform/render/camera.h"

namespace kelm {

/// Turns its object's +z towards a camera about one axis: the line from its parent, which it needs, to it.
class AxisBillboard : public Component {
public:
    /// An empty camera changes nothing.
    void SetCamera(const Ref<Camera>& camera);
    /// Faces `cameraCenter` whenever one of the cameras draws.
    void SetCamera(List<Ref<Camera>> cameraList, const Ref<Transform>& cameraCenter);
    /// The entry of the list that is `camera`, or none.
    Ref<Camera> FindCamera(const Camera& camera) const;

protected:
    void OnCreate() override;
    void OnDestroy() override { Camera::OnAnyPreRender.Remove(this); }

private:
    void Face(Camera& camera);

    List<Ref<Camera>> m_cameraList;
    Ref<Transform> m_cameraCenter;
    Ref<Transform> m_transform;
    Vec3 m_baseAxis{0, 0, 1};
    /// Keeps what lies across the axis: 1 less the axis's size on each of x, y and z.
    Vec3 m_convertPlaneVector{};
    Quat m_localRotation;
};

} // namespace kelm
