/*
 * Recomputes the camera's field of view on every update, so a changed horizontal angle needs no
 * further call.
 */
#include "model3d/graphics/fov_adjuster.h"

#include "model3d/graphics/post_effect_utils.h"
#include "platform/render/camera.h"

namespace kelm {

KELM_COMPONENT(FovAdjuster)

void FovAdjuster::OnCreate() {
    m_camera = GetComponent<Camera>();
}

void FovAdjuster::OnUpdate() {
    if (m_camera) m_camera->SetFieldOfView(CameraUtils::CalcFov(m_horizontalFov));
}

} // namespace kelm
