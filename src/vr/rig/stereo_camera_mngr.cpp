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
    if (m_srcMaterial) {
        m_mat = m_srcMaterial->Copy();
    } else {
        m_mat = New<Material>(Shader::Find("Unlit"), "VrLensDistortion");
        m_mat->Configure("keywords", "TEXTURED");
    }
    m_mat->overrides.cull = CullMode::None;
    m_mat->overrides.depthTest = false;
    m_renderTex = New<RenderTarget>(Screen::Width(), Screen::Height(), true);
    m_camera->OnPostRender += Weak(this, &StereoCameraMngr::DrawDistortion);
}

void StereoCameraMngr::OnBegin() {
    const auto drawHalf = [this](const Ref<PostEffectCamera>& eye, float x) {
        if (!eye) return;
        eye->SetRenderTexture(m_renderTex);
        const Ref<Camera> camera = eye->GetCamera();
        camera->SetViewport({x, 0, 0.5f, 1});
        // A clear of half a target is a fill of its pixels, where one of the whole target is almost free.
        if (camera->ClearMode() == Camera::Clear::Color) {
            m_clearColor = camera->BackgroundColor();
            camera->SetClearMode(Camera::Clear::Nothing);
        }
    };
    drawHalf(m_leftCamera, 0);
    drawHalf(m_rightCamera, 0.5f);
    Camera::OnAnyPreRender += Weak(this, &StereoCameraMngr::ClearForEyes);
}

void StereoCameraMngr::ClearForEyes(Camera& camera) {
    const auto isEye = [&](const Ref<PostEffectCamera>& eye) { return eye && eye->GetCamera() == &camera; };
    if (!m_clearColor || !m_isTargetUsed || !(isEye(m_leftCamera) || isEye(m_rightCamera))) return;
    m_isTargetUsed = false;
    Graphics::SetTarget(m_renderTex);
    Graphics::Clear(*m_clearColor);
}

void StereoCameraMngr::DrawDistortion() {
    m_isTargetUsed = true;
    if (!m_mat) return;
    m_mat->SetMainTexture(m_renderTex);
    const float aspect = m_camera->Aspect();
    const Mat4 scale = glm::scale(Mat4(1), Vec3(aspect * 0.5f, aspect * 0.5f, 1));
    Graphics::DrawMesh(*m_mesh, scale, *m_mat);
}

void StereoCameraMngr::OnDestroy() {
    Camera::OnAnyPreRender.Remove(this);
    m_mesh.Reset();
    m_mat.Reset();
    m_renderTex.Reset();
}

} // namespace kelm::vr
