/*
 * Makes the headset picture in two passes. The eye cameras fill the left and right halves of one
 * shared target, and after this object's own camera has drawn, `DrawDistortion` draws that target
 * on the bent mesh. `OnCreate` must come first, since `OnBegin` hands its target to the eyes.
 */
#include "vr/rig/stereo_camera_mngr.h"

#include "model3d/graphics/post_effect_camera.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "vr/rig/vr_lens_distortion_mesh.h"

namespace kelm::vr {

KELM_COMPONENT(StereoCameraMngr)

void StereoCameraMngr::OnCreate() {
    m_camera = GetComponent<Camera>();
    m_mesh = VrLensDistortionMesh().CreateMesh(m_divX, m_divY, m_size, m_scale, m_k1, m_k2);
    // A copy, so that setting the texture leaves the source material unchanged.
    m_mat = m_srcMaterial->Copy();
    m_renderTex = New<RenderTarget>(Screen::Width(), Screen::Height(), true);
    m_camera->OnPostRender += Weak(this, &StereoCameraMngr::DrawDistortion);
}

void StereoCameraMngr::OnBegin() {
    const auto drawHalf = [this](const Ref<PostEffectCamera>& eye, float x) {
        if (!eye) return;
        eye->SetRenderTexture(m_renderTex);
        eye->GetCamera()->SetViewport({x, 0, 0.5f, 1});
    };
    drawHalf(m_leftCamera, 0);
    drawHalf(m_rightCamera, 0.5f);
}

void StereoCameraMngr::DrawDistortion() {
    if (!m_mat) return;
    m_mat->SetMainTexture(m_renderTex);
    const float aspect = m_camera->Aspect();
    // At an aspect of 2 the mesh keeps its own size.
    const Mat4 scale = glm::scale(Mat4(1), Vec3(aspect * 0.5f, aspect * 0.5f, 1));
    Graphics::DrawMesh(*m_mesh, scale, *m_mat);
}

void StereoCameraMngr::OnDestroy() {
    m_mesh.Reset();
    m_mat.Reset();
    m_renderTex.Reset();
}

} // namespace kelm::vr
