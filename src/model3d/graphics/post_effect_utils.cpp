/*
 * Holds the drawing helpers behind the post effects: overlay quads, a coloured frame mesh,
 * off-screen camera pictures saved as PNG, and field-of-view arithmetic. It also lets a 2D
 * background camera and a 3D camera share one render target. For that, TwoDBgCamera creates the
 * target first and then applies it to both cameras and to RenderTextureRenderer, which copies it
 * out after its own camera has rendered.
 */
#include "model3d/graphics/post_effect_utils.h"

#include "platform/render/graphics.h"
#include "platform/render/screen.h"

namespace kelm {

KELM_COMPONENT(RenderTextureRenderer)
KELM_COMPONENT(TwoDBgCamera)

namespace {

/// The picture as a file without transparency holds it.
Image Opaque(Image image) {
    for (Rgba8& pixel : image.pixels) pixel.a = 255;
    return image;
}

} // namespace

Ptr<RenderTarget> PostEffectUtils::GetTemporaryRenderTexture(int width, int height) {
    return RenderTarget::Temporary(width, height);
}

void PostEffectUtils::DrawQuad(const Material& material, int pass, const Ptr<RenderTarget>& destination,
                               const Rect& vertices, const Rect& uv) {
    // Maps a share from 0 to 1 onto both rectangles and turns y round in each. A rectangle with y
    // = 0.2 and height 0.3 thus runs from 0.8 to 0.5. The calls below go round the outline, as a
    // quad needs.
    const auto corner = [&](const Vec2& share) {
        const Vec2 position = vertices.Min() + share * vertices.Size(), texel = uv.Min() + share * uv.Size();
        return QuadVertex{{position.x, 1 - position.y, 0}, {texel.x, 1 - texel.y}, {}};
    };
    const QuadVertex quad[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    Graphics::SetTarget(destination);
    Graphics::DrawOverlay(quad, material, pass);
}

Vec2 PostEffectUtils::CalcTexel(const Texture& texture, const Vec2& scale) {
    // A scale of 1 on a 480x270 texture gives (1/480, 1/270), the size of one texel.
    return scale / Vec2(texture.Width(), texture.Height());
}

void PostEffectUtils::ClearRenderTexture(const Ptr<RenderTarget>& target) {
    // The current target is put back at the end, so a caller can clear a texture in the middle of
    // its own drawing.
    const Ptr<RenderTarget> previous = Graphics::Target();
    Graphics::SetTarget(target);
    Graphics::Clear(Color::Clear());
    Graphics::SetTarget(previous);
}

Image PostEffectUtils::RenderCamera(Camera& camera, int width, int height) {
    const auto picture = New<RenderTarget>(width, height, true);
    // A camera whose clear mode is Nothing does not clear for itself, so the new picture must
    // start out empty.
    ClearRenderTexture(picture);
    // Both the global target and the camera's own are remembered and put back on success and on
    // failure alike; otherwise a failed shot would leave the camera drawing into this picture.
    const Ptr<RenderTarget> previous = Graphics::Target(), ownTarget = camera.Target();
    camera.SetTarget(picture);
    try {
        camera.Render();
    } catch (...) {
        camera.SetTarget(ownTarget);
        Graphics::SetTarget(previous);
        throw;
    }
    camera.SetTarget(ownTarget);
    Graphics::SetTarget(previous);

    return Opaque(picture->ReadPixels());
}

void PostEffectUtils::OutputPngFromTexture2D(const string& path, const Image& image) {
    image.SavePng(path + ".png", Image::PngColor::Rgb);
}

void PostEffectUtils::OutpuPngFromRenderTexture(const string& path, const Ptr<RenderTarget>& texture) {
    OutputPngFromTexture2D(path, Opaque(texture->ReadPixels()));
}

ColorAttenuationFrameMesh::ColorAttenuationFrameMesh(const Rect& rect, const Vec2& frameWidth,
                                                     const Color& color) {
    // Four stops per axis make a grid of three by three cells: a frame width of 0.1 gives 0, 0.1,
    // 0.9 and 1. Widths above 0.5 would make the inner stops cross.
    const Vec2 stops[] = {Vec2(0), frameWidth, 1.0f - frameWidth, Vec2(1)};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const Vec2 uv(stops[column].x, stops[row].y);
            // Index 0 or 3 on either axis is the outer edge. Those twelve vertices take the colour
            // and the inner four stay white, so the tint fades out across the frame.
            const bool onBorder = column % 3 == 0 || row % 3 == 0;
            m_vertices[4 * row + column] = {Vec3(rect.Min() + uv * rect.Size(), 0), uv,
                                            onBorder ? color : Color::White()};
        }
    }
}

void ColorAttenuationFrameMesh::Draw(const Material& material, const Ptr<RenderTarget>& destination) const {
    std::vector<QuadVertex> quads;
    const auto add = [&](int index) {
        const VertexData& vertex = m_vertices[index];
        quads.push_back({vertex.position, vertex.uv, Rgba8::From(vertex.color)});
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Vertices lie row by row, so k + 4 is the same column in the next row. Row 1, column
            // 2 gives k = 6 and the quad 6, 10, 11, 7.
            const int k = 4 * row + column;
            for (const int index : {k, k + 4, k + 5, k + 1}) add(index);
        }
    }
    Graphics::SetTarget(destination);
    Graphics::DrawOverlay(quads, material);
}

float CameraUtils::CalcFov(float horizontal, float width, float height) {
    // Converts a horizontal angle in degrees to the vertical one for this aspect: 90 degrees at
    // 1920x1080 gives 2 * atan(0.5625), about 58.7.
    return glm::degrees(2 * std::atan(height * std::tan(glm::radians(horizontal) / 2) / width));
}

float CameraUtils::CalcFov(float horizontal) {
    return CalcFov(horizontal, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
}

void RenderTextureRenderer::OnCreate() {
    m_camera = GetComponent<Camera>();
    m_camera->SetClearMode(Camera::Clear::Nothing);
    m_camera->OnPostRender += Weak(this, [this] {
        // Looked up at each render, so the texture may be set after creation, or taken away again.
        if (m_rt) Graphics::Blit(m_rt, nullptr);
    });
}

void TwoDBgCamera::CreateRenderTexture() {
    m_rt = New<RenderTarget>(Screen::Width(), Screen::Height(), true);
}

void TwoDBgCamera::ApplyRenderTexture() {
    // Hands over whatever m_rt holds, so CreateRenderTexture has to come first.
    m_2dBgCamera->SetTarget(m_rt);
    m_3dCamera->SetTarget(m_rt);
    m_rtRenderer->SetRenderTexture(m_rt);
}

void TwoDBgCamera::OnDestroy() {
    for (const Ref<Camera>& camera : {m_2dBgCamera, m_3dCamera}) {
        // A camera that has been given another target since then keeps it.
        if (camera && camera->Target() == m_rt) camera->SetTarget(nullptr);
    }
    if (m_rtRenderer) m_rtRenderer->SetRenderTexture(nullptr);
    m_rt = nullptr;
}

} // namespace kelm
