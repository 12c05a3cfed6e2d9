/*
 * Holds the state of the current GL context and turns quads, meshes and materials into GL calls.
 * Open must come first: it numbers the context, and GpuObject compares that number with its own to
 * tell whether its name still counts. DrawQuads and DrawMesh both go through DrawPasses, which
 * puts a shader pass in use, settles the owed screen clear, applies the render state and then
 * issues the triangles. The owed clear is a debt kept in the shared state: OweScreenClear records
 * it, MakeOwedClear pays it, and a draw or clear that covers the screen cancels what it makes
 * needless.
 */
#include "platform/render/gpu.h"

#include "base/error.h"
#include "base/numeric.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/screen.h"

namespace kelm {
namespace {

u32 g_context = 0;
// Not reset by Close, so a second context gets the number 2 and a name made in context 1 cannot
// pass for one of its own.
u32 g_contextsOpened = 0;

/// What lives as long as one context.
struct State {
    bool offScreen = false;
    bool software = false;
    Gpu::Stats stats;
    Rect viewport{0, 0, 1, 1};
    Mat4 viewProjection{1.0f};
    Ptr<RenderTarget> screen; // stands in for the window when off screen
    GpuObject quadArray, quadVertices, quadIndices;
    // In quads, not vertices: how many the index buffer has indices for.
    size_t quadCapacity = 0;
    // Kept from one use to the next and made again when the size or the sample count changes.
    GpuObject multisampled, multisampledColor, multisampledDepth;
    glm::ivec3 multisampledShape; // width, height, samples
    GLbitfield owedClear = 0;     // of the screen, by `OweScreenClear`
    GLuint owedFramebuffer = 0;
};
State g_state;

// True when a viewport or scissor box, queried as x, y, width and height, contains the whole
// screen. At 1280 x 720, a box of (0, 0, 1280, 720) passes and (640, 0, 640, 720) fails, as its x
// is above 0.
bool IsWholeScreen(GLenum box) {
    GLint pixels[4];
    glGetIntegerv(box, pixels);
    return pixels[0] <= 0 && pixels[1] <= 0 && pixels[0] + pixels[2] >= Screen::Width() &&
           pixels[1] + pixels[3] >= Screen::Height();
}

bool IsDrawingOnOwedScreen() {
    // Tested first, so that GL is not queried when no clear is owed.
    if (g_state.owedClear == 0) return false;
    GLint drawn = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
    return static_cast<GLuint>(drawn) == g_state.owedFramebuffer;
}

// Can run in the middle of other drawing: the draw framebuffer, scissor box and clear colour are
// saved and put back. The depth mask is left on.
void MakeOwedClear() {
    GLint drawn = 0, scissor[4];
    GLfloat color[4];
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
    glGetIntegerv(GL_SCISSOR_BOX, scissor);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, color);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, g_state.owedFramebuffer);
    // glClear obeys the scissor box, which may at this point cover only a part of the screen.
    glScissor(0, 0, Screen::Width(), Screen::Height());
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    // The debt is emptied as its bits are handed over. They may be depth alone, when an opaque
    // draw has already covered the colour.
    glClear(std::exchange(g_state.owedClear, 0));
    glClearColor(color[0], color[1], color[2], color[3]);
    glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawn));
}

/// Before a draw: the owed clear is made unless the draw covers the screen's colour and leaves its depth
/// alone.
void SettleBeforeDraw(const Shader& shader, const RenderState& state, bool fillsViewport) {
    if (!IsDrawingOnOwedScreen()) return;
    // Blending would read the old colour, culling could drop the triangles and discarded fragments
    // would leave holes, so each of these rules the draw out as a replacement for the colour
    // clear.
    const bool covers = fillsViewport && state.blend == BlendMode::Opaque && state.cull == CullMode::None &&
                        !shader.Discards() && IsWholeScreen(GL_VIEWPORT) && IsWholeScreen(GL_SCISSOR_BOX);
    if (covers) g_state.owedClear &= ~GL_COLOR_BUFFER_BIT;
    const bool usesDepth = state.depthTest || state.depthWrite;
    // After a covering draw without depth, only the depth bit is left and no clear is made here. A
    // later draw on the screen that tests or writes depth then brings on a clear of depth alone.
    if (g_state.owedClear & GL_COLOR_BUFFER_BIT || (g_state.owedClear & GL_DEPTH_BUFFER_BIT && usesDepth))
        MakeOwedClear();
}

/// Before a clear of the bound framebuffer: what it clears of the whole screen is no longer owed, and a clear
/// of a part makes the owed one first.
void SettleBeforeClear(GLbitfield cleared) {
    if (!IsDrawingOnOwedScreen()) return;
    // A depth clear of the whole screen, for example, leaves the colour still owed.
    if (IsWholeScreen(GL_SCISSOR_BOX))
        g_state.owedClear &= ~cleared;
    else
        MakeOwedClear();
}

// Calls `draw` once for each chosen pass, so a material with two allowed passes issues its
// geometry twice. With ALL_PASSES the level of detail and the keywords choose; a pass given by
// index is drawn without those checks, and an index that matches no pass draws nothing.
template <class Draw>
void DrawPasses(const Material& material, int onlyPass, const Mat4& toWorld, bool skinned, bool fillsViewport,
                Draw draw) {
    static const PropertyId model("u_model");
    Shader::Globals().SetMatrix(model, toWorld);
    // A negative determinant, as from a scale of (-1, 1, 1), reverses the winding of the triangles
    // on screen, so Apply has to swap the front face.
    const bool mirrored = !skinned && glm::determinant(glm::mat3(toWorld)) < 0;
    Shader& shader = *material.GetShader();
    for (int pass = 0; pass < std::ssize(shader.Passes()); ++pass) {
        const Shader::Pass& rules = shader.Passes()[pass];
        const bool allowed = rules.minLod <= Shader::MaximumLod() && !(rules.unless & material.Keywords());
        if (onlyPass == Gpu::ALL_PASSES ? !allowed : pass != onlyPass) continue;
        shader.Use(pass, material, skinned);
        // Comes before Apply, because a clear made here turns the depth mask on and Apply then
        // sets it as the pass wants it.
        SettleBeforeDraw(shader, material.State(pass), fillsViewport);
        Gpu::Apply(material.State(pass), mirrored);
        draw();
    }
}

// Replaces the contents of the shared quad buffer and leaves its vertex array bound for the draw
// that follows. Four vertices make a quad.
void UploadQuads(std::span<const QuadVertex> vertices) {
    using Gpu::Attribute;
    if (!g_state.quadArray) {
        // The vertex array is bound first because it records the index buffer bound after it and
        // the attributes set below.
        glBindVertexArray(g_state.quadArray.Create(GpuObject::Kind::VertexArray));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g_state.quadIndices.Create(GpuObject::Kind::Buffer));
        glBindBuffer(GL_ARRAY_BUFFER, g_state.quadVertices.Create(GpuObject::Kind::Buffer));
        constexpr size_t STRIDE = sizeof(QuadVertex);
        Gpu::SetAttribute(Attribute::Position, 3, GL_FLOAT, STRIDE, offsetof(QuadVertex, position));
        Gpu::SetAttribute(Attribute::Uv, 2, GL_FLOAT, STRIDE, offsetof(QuadVertex, uv));
        Gpu::SetAttribute(Attribute::Color, 4, GL_UNSIGNED_BYTE, STRIDE, offsetof(QuadVertex, color));
    }
    glBindVertexArray(g_state.quadArray.Name());
    // Each quad has the same index pattern, so the indices are rebuilt only when they run short,
    // with room to spare: 40 vertices are 10 quads, and 40 / 2 makes room for 20.
    if (vertices.size() / 4 > g_state.quadCapacity) {
        g_state.quadCapacity = vertices.size() / 2;
        std::vector<u32> indices;
        // Quad 1 gets the indices 4, 5, 6, 4, 6, 7.
        for (u32 quad = 0; quad < g_state.quadCapacity; ++quad)
            for (const u32 corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(u32), indices.data(), GL_STATIC_DRAW);
    }
    // Unlike the index buffer, this binding is not part of the vertex array and has to be made for
    // each upload.
    glBindBuffer(GL_ARRAY_BUFFER, g_state.quadVertices.Name());
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
}

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

} // namespace

// Two owners of one name would delete it twice, so nothing is taken from the other object; this
// one drops its own and ends empty.
GpuObject& GpuObject::operator=(const GpuObject&) {
    Release();
    return *this;
}

GpuObject::operator bool() const {
    return m_name != 0 && m_context == g_context;
}

unsigned GpuObject::Create(Kind kind) {
    Gpu::Require();
    // Must run before the kind and the context are overwritten, since it picks the delete call by
    // them.
    Release();
    m_kind = kind;
    m_context = g_context;
    switch (kind) {
    case Kind::Texture: glGenTextures(1, &m_name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &m_name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &m_name); break;
    case Kind::Buffer: glGenBuffers(1, &m_name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &m_name); break;
    case Kind::Program: m_name = glCreateProgram(); break;
    }
    return m_name;
}

void GpuObject::Release() {
    // A name from a context that has gone is only forgotten: in the present one the same number
    // may belong to another object.
    if (*this) {
        switch (m_kind) {
        case Kind::Texture: glDeleteTextures(1, &m_name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &m_name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_name); break;
        case Kind::Buffer: glDeleteBuffers(1, &m_name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &m_name); break;
        case Kind::Program: glDeleteProgram(m_name); break;
        }
    }
    m_name = 0;
}

namespace Gpu {

void Open(bool offScreen) {
    // Counted up before use, so the first context is 1 and 0 stays free to mean none.
    g_context = ++g_contextsOpened;
    g_state.offScreen = offScreen;
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const string_view renderer = name ? name : "";
    // Mesa's software renderers. The answer sets the default number of samples in AntiAliasing.
    g_state.software = renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
    // The viewport does not confine glClear, but the scissor box does.
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    // Rows of uploaded pixels are packed tightly. GL's default of 4 would expect padding after a
    // row of 9 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void Close() {
    // Assigning a fresh state releases the GL objects in it. That works only while the context
    // number still matches theirs, so the number is zeroed afterwards.
    g_state = {};
    g_context = 0;
}

u32 Context() {
    return g_context;
}

void Require() {
    if (g_context == 0) Throw(ErrorKind::InvalidOperation, "nothing can be drawn before a window is open");
}

bool IsSoftware() {
    return g_state.software;
}

Stats& FrameStats() {
    return g_state.stats;
}

GLuint ScreenFramebuffer() {
    Require();
    if (!g_state.offScreen) return 0;
    Ptr<RenderTarget>& screen = g_state.screen;
    if (!screen || screen->Width() != Screen::Width() || screen->Height() != Screen::Height())
        screen = New<RenderTarget>(Screen::Width(), Screen::Height(), true);
    return screen->Framebuffer();
}

void BindFramebuffer(GLuint framebuffer, const Rect& pixels) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Set before SetScissor, which cuts its box to this viewport.
    g_state.viewport = pixels;
    glViewport(ToInt(pixels.x), ToInt(pixels.y), ToInt(pixels.width), ToInt(pixels.height));
    SetScissor(pixels);
    static const PropertyId size("u_viewportSize");
    Shader::Globals().SetVector(size, {pixels.width, pixels.height, 0, 0});
}

Rect Viewport() {
    return g_state.viewport;
}

// Sets the overlap of the box and the viewport. A viewport of (0, 0, 640, 360) and a box of (600,
// 300, 100, 100) give (600, 300, 40, 60). Where the two do not meet, the size becomes 0, as GL
// rejects a negative one.
void SetScissor(const Rect& pixels) {
    const Rect& view = g_state.viewport;
    const int left = RoundToInt(std::max(view.x, pixels.x));
    const int bottom = RoundToInt(std::max(view.y, pixels.y));
    const int right = RoundToInt(std::min(view.x + view.width, pixels.x + pixels.width));
    const int top = RoundToInt(std::min(view.y + view.height, pixels.y + pixels.height));
    glScissor(left, bottom, std::max(right, left) - left, std::max(top, bottom) - bottom);
}

void Clear(GLbitfield buffers) {
    SettleBeforeClear(buffers);
    // A pass drawn without depth writes leaves the mask off, and glClear would then skip the
    // depth.
    glDepthMask(GL_TRUE);
    glClear(buffers);
}

void ClearDepth() {
    Clear(GL_DEPTH_BUFFER_BIT);
}

void BeginMultisampling(const RenderTarget& target, int samples) {
    const glm::ivec3 shape(target.Width(), target.Height(), samples);
    // The new shape is stored while the old one is compared, so targets of equal size and sample
    // count share the same buffers.
    if (std::exchange(g_state.multisampledShape, shape) != shape) {
        glBindFramebuffer(GL_FRAMEBUFFER, g_state.multisampled.Create(GpuObject::Kind::Framebuffer));
        const auto attach = [&](GpuObject& buffer, GLenum format, GLenum attachment) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer.Create(GpuObject::Kind::Renderbuffer));
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, shape.x, shape.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
        };
        attach(g_state.multisampledColor, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        attach(g_state.multisampledDepth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, g_state.multisampled.Name());
}

void OweScreenClear() {
    Require();
    const GLuint screen = ScreenFramebuffer();
    if (g_state.owedClear != 0 && g_state.owedFramebuffer != screen) MakeOwedClear();
    g_state.owedFramebuffer = screen;
    g_state.owedClear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
}

void SettleScreenClear(GLuint framebuffer) {
    if (g_state.owedClear != 0 && framebuffer == g_state.owedFramebuffer) MakeOwedClear();
}

void ResolveMultisampling(RenderTarget& target, bool withDepth) {
    // The blit does not pass through SettleBeforeDraw. A clear still owed after it would later
    // wipe the resolved picture.
    SettleScreenClear(target.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.Framebuffer());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, g_state.multisampled.Name());
    // GL ES wants equal rectangles when it resolves samples, and takes depth only with GL_NEAREST.
    glBlitFramebuffer(0, 0, target.Width(), target.Height(), 0, 0, target.Width(), target.Height(),
                      GL_COLOR_BUFFER_BIT | (withDepth ? GL_DEPTH_BUFFER_BIT : 0), GL_NEAREST);
}

Image ReadFramebuffer(GLuint framebuffer, int width, int height) {
    SettleScreenClear(framebuffer);
    Image image(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL puts the bottom row first. With a height of 5, rows 0 and 4 and then 1 and 3 trade
    // places, and row 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + width, &image.At(0, height - 1 - y));
    return image;
}

void SetView(const Mat4& view, const Mat4& projection) {
    static const PropertyId viewId("u_view"), projectionId("u_projection"), bothId("u_viewProjection");
    // The view acts on a point first, so it stands on the right.
    g_state.viewProjection = projection * view;
    Shader::Globals().SetMatrix(viewId, view);
    Shader::Globals().SetMatrix(projectionId, projection);
    Shader::Globals().SetMatrix(bothId, g_state.viewProjection);
}

const Mat4& ViewProjection() {
    return g_state.viewProjection;
}

void Apply(const RenderState& state, bool mirrored) {
    SetEnabled(GL_BLEND, state.blend != BlendMode::Opaque);
    switch (state.blend) {
    case BlendMode::Opaque: break;
    // The source must already be multiplied by its alpha: white at half alpha comes in as 0.5, and
    // over 0.2 it gives 0.5 + 0.2 * 0.5 = 0.6.
    case BlendMode::Alpha: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    // The last two factors, here and in the modes below, keep the target's alpha as it was.
    case BlendMode::Decal: glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE); break;
    case BlendMode::Additive: glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE); break;
    case BlendMode::Multiply:
        // Yields target * (source + 1 - alpha), so a source of 0 with alpha 0 changes nothing, and
        // 0.25 with alpha 0.5 scales the target by 0.75.
        glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        break;
    }
    SetEnabled(GL_CULL_FACE, state.cull != CullMode::None);
    glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    // Clockwise triangles face front, the reverse of GL's default.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    // GL writes no depth while the test is disabled, so a pass that only writes keeps it enabled
    // and lets everything through with GL_ALWAYS.
    SetEnabled(GL_DEPTH_TEST, state.depthTest || state.depthWrite);
    glDepthFunc(state.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(state.depthWrite);
}

void SetAttribute(Attribute attribute, int size, GLenum type, size_t stride, size_t offset) {
    const auto index = static_cast<GLuint>(attribute);
    const auto* pointer = reinterpret_cast<const void*>(offset);
    glEnableVertexAttribArray(index);
    // Bone indices reach the shader as integers. Other types that are not float are normalized, so
    // a colour byte of 255 arrives as 1.0.
    if (attribute == Attribute::Bones)
        glVertexAttribIPointer(index, size, type, static_cast<GLsizei>(stride), pointer);
    else
        glVertexAttribPointer(index, size, type, type != GL_FLOAT, static_cast<GLsizei>(stride), pointer);
}

void DrawTriangles(size_t firstIndex, size_t indexCount) {
    // With an index buffer bound, the pointer is an offset in bytes: index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(u32)));
    ++g_state.stats.drawCalls;
    g_state.stats.triangles += indexCount / 3;
}

void DrawQuads(std::span<const QuadVertex> vertices, const Material& material, int pass, const Mat4& toWorld,
               bool fillsViewport) {
    if (vertices.size() < 4) return;
    UploadQuads(vertices);
    // Vertices beyond the last full quad are dropped: 10 vertices draw 2 quads, or 12 indices.
    DrawPasses(material, pass, toWorld, false, fillsViewport,
               [&] { DrawTriangles(0, vertices.size() / 4 * 6); });
}

void DrawMesh(const MeshDraw& draw, int pass) {
    if (draw.skin) draw.skin->Bind();
    // A mesh is not known to fill the viewport, so it does not stand in for the owed colour clear.
    DrawPasses(*draw.material, pass, draw.toWorld, draw.skin != nullptr, false,
               [&] { draw.mesh->Draw(draw.submesh); });
}

} // namespace Gpu
} // namespace kelm
