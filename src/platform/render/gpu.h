#pragma once

#include <GLES3/gl3.h>

#include <span>

#include "platform/render/draw_list.h"
#include "platform/render/texture.h"

/// The GL context's state, shared by the render layer's sources. Not for use outside this folder.
namespace kelm::Gpu {

/// As numbered in the shaders' prelude.
enum class Attribute : GLuint { Position, Normal, Uv, Uv2, Color, Bones, Weights };

constexpr int ALL_PASSES = -1; ///< Those that the level of detail allows.

struct Stats {
    int drawCalls = 0;
    size_t triangles = 0;
};

/// Called by the window once its context is current, and before it goes.
void Open(bool offScreen);
void Close();
/// A number that differs for each context, or 0 when there is none.
u32 Context();
/// Throws when there is no context.
void Require();
bool IsSoftware();
Stats& FrameStats();

/// The framebuffer that stands for the screen.
GLuint ScreenFramebuffer();
/// Drawing then goes to these pixels of the framebuffer and no others.
void BindFramebuffer(GLuint framebuffer, const Rect& pixels);
Rect Viewport();
/// Narrows the drawn area within the viewport until the next call or target.
void SetScissor(const Rect& pixels);
/// Clears these buffers of the bound framebuffer, within the scissor; the colour is glClearColor's.
void Clear(GLbitfield buffers);
void ClearDepth();
/// The clear of the whole screen that a frame begins with, to opaque black, is owed rather than made: it is
/// made when the screen is first drawn on or read, and left out where the first thing drawn on it covers
/// every pixel without blending (the last pass of a camera's image effect) or clears it again. In the
/// software renderer a clear is a fill of every pixel, and the frame's own was one of the whole screen, its
/// colour drawn over unseen.
void OweScreenClear();
/// Makes the owed clear now, if there is one and the framebuffer is the screen's: before it is read.
void SettleScreenClear(GLuint framebuffer);
/// Sends drawing to a multisampled buffer of the target's size, until it is resolved into the target.
void BeginMultisampling(const RenderTarget& target, int samples);
void ResolveMultisampling(RenderTarget& target, bool withDepth);
/// The top row comes first and alpha is as stored.
Image ReadFramebuffer(GLuint framebuffer, int width, int height);

void SetView(const Mat4& view, const Mat4& projection);
const Mat4& ViewProjection();
void Apply(const RenderState& state, bool mirrored = false);
void SetAttribute(Attribute attribute, int size, GLenum type, size_t stride, size_t offset);
/// Draws from the bound vertex array's 32-bit indices.
void DrawTriangles(size_t firstIndex, size_t indexCount);
/// These set the material's pass up and draw. `fillsViewport`: the quads are known to cover the whole
/// viewport.
void DrawQuads(std::span<const QuadVertex> vertices, const Material& material, int pass, const Mat4& toWorld,
               bool fillsViewport = false);
void DrawMesh(const MeshDraw& draw, int pass);
/// Fills the viewport with a texture.
void DrawTexture(const Ptr<Texture>& texture);

} // namespace kelm::Gpu
