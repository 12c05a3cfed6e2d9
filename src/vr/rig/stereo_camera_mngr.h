#pragma once

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace kelm {
class PostEffectCamera;
}

namespace kelm::vr {

/// The headset picture. The two eye cameras draw side by side into one screen-sized target, and once its own
/// (orthographic) camera has drawn, this draws that target through the lens-distortion mesh.
class StereoCameraMngr : public Component {
public:
    const Ref<PostEffectCamera>& LeftCamera() const { return m_leftCamera; }
    const Ref<PostEffectCamera>& RightCamera() const { return m_rightCamera; }
    const Ptr<RenderTarget>& RenderTexture() const { return m_renderTex; }
    const Ptr<Mesh>& DistortionMesh() const { return m_mesh; }

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override;

private:
    void DrawDistortion();

    Ref<PostEffectCamera> m_leftCamera, m_rightCamera;
    /// What draws the mesh: it samples `_MainTex` and multiplies by the vertex colour.
    Ptr<Material> m_srcMaterial;
    int m_divX = 48, m_divY = 48;
    Vec2 m_size{1, 1};
    Vec2 m_scale{1.06f, 1.06f};
    float m_k1 = 0.08f, m_k2 = 0.008f;
    KELM_FIELDS(m_leftCamera, m_rightCamera, m_srcMaterial, m_divX, m_divY, m_size, m_scale, m_k1, m_k2)

    Ref<Camera> m_camera;
    Ptr<RenderTarget> m_renderTex;
    Ptr<Mesh> m_mesh;
    Ptr<Material> m_mat;
};

} // namespace kelm::vr
