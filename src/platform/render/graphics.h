#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/texture.h"

/// Drawing a frame, and drawing at once from a camera's hooks. All of it needs an open `Window`.
namespace kelm::Graphics {

/// Draws every enabled camera, as `Frame::Step` does in a drawn frame while a window is open.
/// A camera that fails is logged and the others still draw.
void DrawFrame();
/// Draws a frame and returns what the screen then shows, opaque.
Image CaptureScreen();
/// Waits until the GPU has done all that it was given.
void Finish();
/// The same for every camera of one `DrawFrame`, and new at each frame; outside a frame, new at each call.
/// What all cameras of a frame see alike, such as a skinned mesh's pose, is worked out once for each.
u64 DrawingNumber();
/// Counts since the last `DrawFrame` began.
int DrawCalls();
size_t Triangles();

/// Samples per pixel for cameras with an image effect; 1 is none. Until set: 4, or 1 on a software renderer.
int AntiAliasing();
void SetAntiAliasing(int samples);

/// Sends drawing to the whole of a target or, with none, to the drawing camera's part of the screen.
void SetTarget(const Ptr<RenderTarget>& target);
const Ptr<RenderTarget>& Target();
/// Wipes the current target's colour and depth.
void Clear(const Color& color);
/// Draws quads whose positions run from (0, 0) at the bottom left of the current target to (1, 1).
void DrawOverlay(std::span<const QuadVertex> vertices, const Material& material, int pass = 0);
/// Draws every submesh through the camera whose `OnPostRender` is being raised.
void DrawMesh(Mesh& mesh, const Mat4& toWorld, const Material& material, int pass = 0);
/// Stretches a texture over a target (as for `SetTarget`), replacing what it held.
void Blit(const Ptr<Texture>& source, const Ptr<RenderTarget>& destination);

/// For cameras: where the screen lies for `SetTarget` while one draws.
void SetScreenViewport(const optional<Rect>& pixels);

} // namespace kelm::Graphics
