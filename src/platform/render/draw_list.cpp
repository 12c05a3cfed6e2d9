/*
 * Gathers what one camera draws, sorts it and issues the draws. Drawables enter a shared list
 * through `SetDrawn`. `Collect` stores the camera's matrices, lets the drawables submit, then
 * sorts; `Draw` walks the sorted entries, which point by index into separate arrays of batches and
 * meshes. A batch's clip is done by the scissor where that is exact and by the shader otherwise.
 */
#include "platform/render/draw_list.h"

#include "platform/render/camera.h"
#include "platform/render/gpu.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace kelm {
namespace {

/// Never freed: drawables may outlive the other statics.
std::vector<Drawable*>& Drawables() {
    static auto& drawables = *new std::vector<Drawable*>;
    return drawables;
}

/// Narrows the scissor to a batch's clip. Returns whether that is exact, which it is not once it is turned.
bool ScissorTo(const Rect& clip, const Mat4& toClipSpace) {
    const Rect view = Gpu::Viewport();
    const Vec2 corners[] = {clip.Min(), {clip.Max().x, clip.y}, clip.Max(), {clip.x, clip.Max().y}};
    Vec2 pixels[4];
    for (int i = 0; i < 4; ++i) {
        const Vec4 point = toClipSpace * Vec4(corners[i], 0, 1);
        // A corner level with or behind the camera has no pixel position. The scissor is then left
        // as it was, and the shader does the clipping. Written as a negation so that NaN ends up
        // here too.
        if (!(point.w > 0)) return false;
        pixels[i] = view.Min() + (Vec2(point) / point.w * 0.5f + 0.5f) * view.Size();
    }
    const Vec2 low = glm::min(glm::min(pixels[0], pixels[1]), glm::min(pixels[2], pixels[3]));
    const Vec2 high = glm::max(glm::max(pixels[0], pixels[1]), glm::max(pixels[2], pixels[3]));
    Gpu::SetScissor({low.x, low.y, high.x - low.x, high.y - low.y});
    return std::abs(pixels[0].y - pixels[1].y) + std::abs(pixels[1].x - pixels[2].x) < 0.5f;
}

void DrawBatch(const QuadBatch& batch) {
    static const PropertyId mainTexture("_MainTex"), clipRect("u_clipRect"), sharpness("u_clipSharpness");
    // Shared by the batches without a material of their own, so its state is set anew for each
    // batch.
    static Material standard(Shader::Find("Quad"));
    standard.overrides = {.blend = batch.blend, .depthTest = batch.depthTest};
    Material& material = batch.material ? *batch.material : standard;
    if (batch.texture) material.SetTexture(mainTexture, PtrTo(batch.texture));

    const bool scissorIsExact = !batch.clip || ScissorTo(*batch.clip, Gpu::ViewProjection() * batch.toWorld);
    // A soft edge needs the shader even where the scissor is exact.
    const bool clipInShader = batch.clip && (!scissorIsExact || batch.clipSoftness != Vec2(0));
    material.SetKeyword("CLIPPED", clipInShader);
    if (clipInShader) {
        material.SetVector(clipRect, Vec4(batch.clip->Min(), batch.clip->Max()));
        // The floor of 0.01 avoids a division by zero and makes a clip without softness
        // practically hard: its sharpness is 100.
        material.SetVector(sharpness, Vec4(1.0f / glm::max(batch.clipSoftness, 0.01f), 0, 0));
    }
    Gpu::DrawQuads(batch.vertices, material, Gpu::ALL_PASSES, batch.toWorld);
    // Otherwise a later batch without a texture would be drawn with this one.
    standard.SetTexture(mainTexture, nullptr);
    if (batch.clip) Gpu::SetScissor(Gpu::Viewport());
}

} // namespace

void Drawable::SetDrawn(bool drawn) {
    // Acts on changes alone, so a drawable is listed at most once and a repeated call costs
    // nothing. The list's order settles ties in `Collect`.
    if (std::exchange(m_drawn, drawn) == drawn) return;
    if (drawn)
        Drawables().push_back(this);
    else
        std::erase(Drawables(), this);
}

bool DrawList::Shows(int layer) const {
    return m_camera->Shows(layer);
}

// The bits of `corner` pick min or max per axis: 5 is max x, min y, max z. The box is out of view
// when all eight corners lie beyond the same plane. Comparing with w rather than dividing by it
// keeps corners behind the camera right. A box outside near a corner of the view may still count
// as seen.
bool DrawList::Sees(const Bounds& bounds, const Mat4& toWorld) const {
    const Mat4 toClipSpace = m_viewProjection * toWorld;
    glm::bvec3 allBelow(true), allAbove(true);
    for (int corner = 0; corner < 8; ++corner) {
        const glm::bvec3 upper(corner & 1, corner & 2, corner & 4);
        const Vec4 point = toClipSpace * Vec4(glm::mix(bounds.min, bounds.max, upper), 1);
        allBelow = allBelow && glm::lessThan(Vec3(point), Vec3(-point.w));
        allAbove = allAbove && glm::greaterThan(Vec3(point), Vec3(point.w));
    }
    return !glm::any(allBelow) && !glm::any(allAbove);
}

float DrawList::DistanceTo(const Vec3& point) const {
    const float distance = (m_view * Vec4(point, 1)).z;
    // NaN compares false with everything and would break the ordering that the sort requires.
    return std::isnan(distance) ? 0 : distance;
}

void DrawList::Add(const QuadBatch& batch) {
    // The lowest distance makes the batch nearest; the overload with a centre replaces it. The
    // index is read before the push, so it names the element about to be added.
    m_entries.push_back({batch.order, std::numeric_limits<float>::lowest(), false, m_batches.size()});
    m_batches.push_back(batch);
}

void DrawList::Add(const QuadBatch& batch, const Vec3& centre) {
    Add(batch);
    m_entries.back().distance = DistanceTo(centre);
}

void DrawList::Add(const MeshDraw& draw, const Vec3& centre) {
    m_entries.push_back(
        {{draw.sortingOrder, draw.material->Queue()}, DistanceTo(centre), true, m_meshes.size()});
    m_meshes.push_back(draw);
}

void DrawList::Collect(const Camera& camera) {
    // Must be set before the drawables submit, since `Shows`, `Sees` and `DistanceTo` read these.
    m_camera = &camera;
    m_view = camera.ViewMatrix();
    m_viewProjection = camera.ProjectionMatrix() * m_view;
    m_entries.clear();
    m_batches.clear();
    m_meshes.clear();
    for (size_t i = 0; i < Drawables().size(); ++i) Drawables()[i]->Submit(*this);

    // Solid things go near to far, so that what they hide is not shaded.
    std::ranges::stable_sort(m_entries, {}, [](const Entry& entry) {
        const bool transparent = entry.order.queue > RenderQueue::LAST_OPAQUE;
        // The distance is negated for transparent things: at 5 and 20 units the keys are -5 and
        // -20, so the farther one is drawn first and the nearer blends over it.
        return std::tuple(transparent, entry.order.sortingOrder, entry.order.queue,
                          transparent ? -entry.distance : entry.distance);
    });
}

void DrawList::Draw() const {
    for (const Entry& entry : m_entries) {
        if (entry.isMesh)
            Gpu::DrawMesh(m_meshes[entry.index], Gpu::ALL_PASSES);
        else
            DrawBatch(m_batches[entry.index]);
    }
}

} // namespace kelm
