/*
 * Draws a frame and keeps what drawing refers to: the screen's size, the current target and the
 * drawing camera's part of the screen. DrawFrame, reached from the draw phase or from
 * CaptureScreen, resets the counts, owes the screen's clear, renders the cameras and settles what
 * is still owed. SetTarget, DrawOverlay, DrawMesh and Blit choose the target, matrices and quads,
 * and leave the GL work to Gpu.
 */
#include "platform/render/graphics.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "base/log.h"
#include "platform/render/camera.h"
#include "platform/render/gpu.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/screen.h"
#include "platform/scene/frame.h"

namespace kelm {
namespace {

int g_screenWidth = 1280;
int g_screenHeight = 720;
// Empty until set, so that the default can depend on the renderer of the open context.
optional<int> g_samples;
// Empty means the whole screen.
optional<Rect> g_screenViewport;
Ptr<RenderTarget> g_target;
u64 g_drawing = 0;
bool g_isDrawingFrame = false;

const FrameHook g_draw(FramePhase::Draw, [] {
    // With no context, DrawFrame would throw as soon as it asked for the screen's framebuffer.
    if (Gpu::Context() != 0) Graphics::DrawFrame();
});

/// One quad on the unit square's four corners, with corners 0 and 2 opposite: its triangles (0 1 2, 0 2 3)
/// meet on that diagonal and leave no pixel of the viewport out.
bool FillsOverlay(std::span<const QuadVertex> quad) {
    const auto isCorner = [](const QuadVertex& vertex) {
        const Vec3& at = vertex.position;
        // The overlay's projection keeps depths from -1 to 1; a corner beyond them would be
        // clipped and leave pixels bare.
        return (at.x == 0 || at.x == 1) && (at.y == 0 || at.y == 1) && at.z >= -1 && at.z <= 1;
    };
    if (quad.size() != 4 || !std::ranges::all_of(quad, isCorner)) return false;
    const auto corner = [&](int index) { return Vec2(quad[index].position); };
    // Opposite corners add up to (1, 1), as (0, 1) and (1, 0) do. The last two tests turn away a
    // quad folded onto one diagonal, such as (0, 0), (0, 0), (1, 1), (1, 1), which covers nothing.
    return corner(0) + corner(2) == Vec2(1) && corner(1) + corner(3) == Vec2(1) && corner(1) != corner(0) &&
           corner(1) != corner(2);
}

Rect WholeOf(int width, int height) {
    return {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

} // namespace

namespace Screen {

int Width() {
    return g_screenWidth;
}

int Height() {
    return g_screenHeight;
}

float Aspect() {
    return static_cast<float>(g_screenWidth) / static_cast<float>(g_screenHeight);
}

void SetSize(int width, int height) {
    // A minimised window's 0 becomes 1, which keeps Aspect from dividing by zero; the upper bound
    // is the largest side an Image accepts.
    g_screenWidth = std::clamp(width, 1, Image::MAX_SIDE);
    g_screenHeight = std::clamp(height, 1, Image::MAX_SIDE);
}

namespace {
Action<int, int, bool> g_resolutionHandler;
} // namespace

void SetResolution(int width, int height, bool fullScreen) {
    if (!g_resolutionHandler) return SetSize(width, height);
    g_resolutionHandler(width, height, fullScreen);
}

void SetResolutionHandler(Action<int, int, bool> handler) {
    g_resolutionHandler = std::move(handler);
}

} // namespace Screen

namespace Graphics {

void DrawFrame() {
    Gpu::FrameStats() = {};
    SetTarget({});
    Gpu::OweScreenClear();
    ++g_drawing;
    g_isDrawingFrame = true;
    for (const Ref<Camera>& camera : Camera::All())
        if (camera) Guarded("drawing a camera", [&] { camera->Render(); });
    g_isDrawingFrame = false;
    // Emptied before SetTarget reads it, so that drawing after the frame gets the whole screen and
    // not the last camera's part.
    SetScreenViewport({});
    SetTarget({});
    // If no camera drew on the screen, its clear is still owed here, and the previous picture
    // would remain.
    Gpu::SettleScreenClear(Gpu::ScreenFramebuffer());
    RenderTarget::TrimPool();
}

Image CaptureScreen() {
    DrawFrame();
    Image image = Gpu::ReadFramebuffer(Gpu::ScreenFramebuffer(), Screen::Width(), Screen::Height());
    // Blending can leave a lower alpha in the framebuffer.
    for (Rgba8& pixel : image.pixels) pixel.a = 255;
    return image;
}

void Finish() {
    Gpu::Require();
    glFinish();
}

u64 DrawingNumber() {
    // If a frame has number 7, every call within it returns 7; a call after it returns 8, and the
    // next frame is then 9.
    return g_isDrawingFrame ? g_drawing : ++g_drawing;
}

int DrawCalls() {
    return Gpu::FrameStats().drawCalls;
}

size_t Triangles() {
    return Gpu::FrameStats().triangles;
}

int AntiAliasing() {
    return g_samples.value_or(Gpu::IsSoftware() ? 1 : 4);
}

void SetAntiAliasing(int samples) {
    g_samples = std::clamp(samples, 1, 4); // every ES 3 driver has four
}

void SetTarget(const Ptr<RenderTarget>& target) {
    g_target = target;
    if (target)
        Gpu::BindFramebuffer(target->Framebuffer(), WholeOf(target->Width(), target->Height()));
    else
        Gpu::BindFramebuffer(Gpu::ScreenFramebuffer(),
                             g_screenViewport.value_or(WholeOf(Screen::Width(), Screen::Height())));
}

const Ptr<RenderTarget>& Target() {
    return g_target;
}

void Clear(const Color& color) {
    Gpu::Require();
    // Colours are stored multiplied by alpha, as the alpha blend expects: (1, 0.5, 0, 0.5) becomes
    // (0.5, 0.25, 0, 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    Gpu::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void DrawOverlay(std::span<const QuadVertex> vertices, const Material& material, int pass) {
    // These matrices replace the ones set before and stay set after the call.
    Gpu::SetView(Mat4(1.0f), glm::orthoLH_NO(0.0f, 1.0f, 0.0f, 1.0f, -1.0f, 1.0f));
    Gpu::DrawQuads(vertices, material, pass, Mat4(1.0f), FillsOverlay(vertices));
}

void DrawMesh(Mesh& mesh, const Mat4& toWorld, const Material& material, int pass) {
    for (int submesh = 0; submesh < std::ssize(mesh.submeshes); ++submesh)
        Gpu::DrawMesh({.mesh = &mesh, .submesh = submesh, .material = &material, .toWorld = toWorld}, pass);
}

void Blit(const Ptr<Texture>& source, const Ptr<RenderTarget>& destination) {
    // The destination remains the current target afterwards.
    SetTarget(destination);
    Gpu::DrawTexture(source);
}

void SetScreenViewport(const optional<Rect>& pixels) {
    g_screenViewport = pixels;
}

} // namespace Graphics

void Gpu::DrawTexture(const Ptr<Texture>& texture) {
    static Material copy(Shader::Find("Copy"));
    const auto corner = [](float x, float y) { return QuadVertex{{x, y, 0}, {x, y}, {}}; };
    // In this order corners 0 and 2 are opposite, so FillsOverlay accepts the quad and an opaque
    // copy can spare the screen its clear.
    const QuadVertex quad[] = {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
    copy.SetMainTexture(texture);
    Graphics::DrawOverlay(quad, copy);
    // The material outlives the call, so the texture is taken out of it again.
    copy.SetMainTexture({});
}

} // namespace kelm
