#pragma once

#include "platform/render/camera.h"
#include "platform/render/material.h"

namespace kelm {

namespace PostEffectUtils {

/// From the pool, without depth; it goes back when the last holder lets go.
Ptr<RenderTarget> GetTemporaryRenderTexture(int width, int height);
/// Draws one white quad with that pass into `destination`, or onto the screen. Both rectangles are fractions,
/// with y counted from the top.
void DrawQuad(const Material& material, int pass, const Ptr<RenderTarget>& destination,
              const Rect& vertices = {0, 0, 1, 1}, const Rect& uv = {0, 0, 1, 1});
inline void DrawQuad(const Material& material, const Ptr<RenderTarget>& destination) {
    DrawQuad(material, 0, destination);
}
/// The whole texture into a part of the destination.
inline void DrawQuadRect(const Material& material, const Ptr<RenderTarget>& destination, const Rect& rect) {
    DrawQuad(material, 0, destination, rect);
}
/// `scale` texels as texture coordinates.
Vec2 CalcTexel(const Texture& texture, const Vec2& scale);
inline Vec2 CalcHalfTexel(const Texture& texture, const Vec2& scale) {
    return CalcTexel(texture, scale) / 2.0f;
}
/// To transparent black. The current target stays as it is.
void ClearRenderTexture(const Ptr<RenderTarget>& target);
/// What the camera sees, effects included, as an opaque picture of that size.
Image RenderCamera(Camera& camera, int width, int height);
/// Writes `path` and ".png" as a 24-bit RGB picture, making its folder if need be. Throws when it cannot.
void OutputPngFromTexture2D(const string& path, const Image& image);
/// The same with what the target holds, opaque. The current target stays as it is.
void OutpuPngFromRenderTexture(const string& path, const Ptr<RenderTarget>& texture);

} // namespace PostEffectUtils

/// A rectangle that is white inside and fades to a colour across a frame along its edges.
class ColorAttenuationFrameMesh {
public:
    struct VertexData {
        Vec3 position;
        Vec2 uv;
        Color color;
    };

    /// `rect` is in fractions of the target and `frameWidth` in fractions of `rect`.
    ColorAttenuationFrameMesh(const Rect& rect, const Vec2& frameWidth, const Color& color);

    /// Nine quads, row by row: vertices k, k + 4, k + 5 and k + 1 for k = 4 * row + column.
    void Draw(const Material& material, const Ptr<RenderTarget>& destination) const;

private:
    /// A grid of 4 by 4, row by row; the colour on the border, white inside.
    std::array<VertexData, 16> m_vertices;
};

namespace CameraUtils {
/// The vertical field of view that keeps this horizontal one, in degrees.
float CalcFov(float horizontal, float width, float height);
/// The same for the screen's present shape.
float CalcFov(float horizontal);
} // namespace CameraUtils

/// Makes the camera on its object show a render target over its whole viewport.
class RenderTextureRenderer : public Component {
public:
    void SetRenderTexture(Ptr<RenderTarget> target) { m_rt = std::move(target); }

protected:
    void OnCreate() override;

private:
    Ref<Camera> m_camera;
    Ptr<RenderTarget> m_rt;
};

/// Has the 2D background's camera and the 3D stage's camera draw into one picture of the screen's size, with
/// a depth buffer of at least 24 bits, which the renderer puts on the screen. The picture lives as long as
/// the component.
class TwoDBgCamera : public Component {
public:
    void CreateRenderTexture();
    void ApplyRenderTexture();

protected:
    void OnCreate() override { CreateRenderTexture(); }
    void OnBegin() override { ApplyRenderTexture(); }
    void OnDestroy() override;

private:
    Ref<Camera> m_2dBgCamera;
    Ref<Camera> m_3dCamera;
    Ref<RenderTextureRenderer> m_rtRenderer;
    Ptr<RenderTarget> m_rt;

    KELM_FIELDS(m_2dBgCamera, m_3dCamera, m_rtRenderer)
};

} // namespace kelm
