/*
 * Each camera's submit walks the stack of its canvases, paints the objects' widgets and particles,
 * and hands the resulting batches to the draw list. For each object `Begin` sets canvas, clip and
 * order, `Use` picks texture, blend and material, and the quads that follow gather in one run, in
 * canvas space. `Flush` adds the run to a batch in a layer that draws it after whatever it covers.
 * A run has a single state, so it must be flushed before that state changes.
 */
#include "platform/widgets/painter.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/scene/frame.h"
#include "platform/widgets/hierarchy.h"

namespace kelm {
namespace {

/// Answers every camera with the widgets of the canvases that it draws.
class WidgetDrawable final : public Drawable {
public:
    WidgetDrawable() { SetDrawn(true); }

    void Submit(DrawList& list) override {
        const auto isShown = [&](const Canvas* canvas) { return canvas->GetCamera() == &list.GetCamera(); };
        // Spares a camera that shows no canvas the walk over the scene.
        if (std::ranges::none_of(Canvas::All(), isShown)) return;

        CollectStack(m_stack);
        m_painter.Clear();
        for (const StackedObject& entry : m_stack) {
            if (!isShown(entry.canvas)) continue;
            // An object's widgets are painted before its particles, so the particles lie over
            // them.
            ForEachComponent<Widget>(*entry.object, [&](Widget& widget) {
                if (widget.IsEnabled()) m_painter.Paint(widget, entry);
            });
            ForEachComponent<ParticleSystem>(*entry.object, [&](ParticleSystem& particles) {
                if (particles.IsEnabled()) m_painter.Paint(particles, entry);
            });
        }
        m_painter.Submit(list);
    }

private:
    std::vector<StackedObject> m_stack;
    Painter m_painter;
};

// Built in the first widgets phase and dropped on reset, which also lets go of the textures and
// materials that its batches hold.
optional<WidgetDrawable> drawable;

const FrameHook join(FramePhase::Widgets, [] {
    if (!drawable) drawable.emplace();
});
const FrameHook leave(FramePhase::Reset, [] { drawable.reset(); });

} // namespace

void Painter::Use(const Ptr<Texture>& texture, BlendMode blend, const Ptr<Material>& material) {
    if (texture == m_state.texture && blend == m_state.blend && material == m_state.material) return;
    // The quads gathered so far belong to the old state, so they go out before it changes.
    Flush();
    m_state.texture = texture;
    m_state.blend = blend;
    m_state.material = material;
}

void Painter::AddVertex(Vec2 position, Vec2 uv, Rgba8 color) {
    // The matrix times (x, y, 0, 1), written out.
    m_run.push_back(
        {Vec3(m_toCanvas[0] * position.x + m_toCanvas[1] * position.y + m_toCanvas[3]), uv, color});
}

void Painter::AddRect(const Rect& rect, const Rect& uv, const Color& top, const Color& bottom) {
    const Rgba8 upper = Rgba8::From(top * m_tint);
    const Rgba8 lower = top == bottom ? upper : Rgba8::From(bottom * m_tint);
    // Corners run from the bottom left by way of the top left round to the bottom right, the two
    // upper ones in the top colour.
    AddVertex(rect.Min(), uv.Min(), lower);
    AddVertex({rect.x, rect.Max().y}, {uv.x, uv.Max().y}, upper);
    AddVertex(rect.Max(), uv.Max(), upper);
    AddVertex({rect.Max().x, rect.y}, {uv.Max().x, uv.y}, lower);
}

void Painter::AddQuad(const std::array<Corner, 4>& corners, const Color& color) {
    const Rgba8 tinted = Rgba8::From(color * m_tint);
    for (const Corner& corner : corners) AddVertex(corner.position, corner.uv, tinted);
}

// The scale is the length of the transformed y axis. 1.05 gives ceil(3.8) / 4 = 1 and 1.2 gives
// ceil(4.4) / 4 = 1.25, so a scale a little above a step still uses that step.
float Painter::PixelsPerUnit() const {
    // Steps of a quarter keep a scaling label from filling the glyph page with every size it passes.
    const float scale = std::ceil(glm::length(Vec2(m_toCanvas[1])) * 4 - 0.4f) / 4;
    return Canvas::PixelsPerUnit() * std::clamp(scale, 0.5f, 2.f);
}

float Painter::SnapY(float y) const {
    // Rows of pixels can be matched only at a scale of 1 on a canvas without its own camera;
    // otherwise the height is returned as it came.
    if (m_state.canvas->HasOwnCamera() || std::abs(m_toCanvas[1].y - 1) > 1e-3f) return y;
    const float pixel = Canvas::DesignToScreen({0, y + m_toCanvas[3].y}).y;
    // At 2 pixels a unit, a height that falls on pixel 10.3 moves by -0.3 / 2 = -0.15 units.
    return y + (std::round(pixel) - pixel) / Canvas::PixelsPerUnit();
}

void Painter::Clear() {
    // Emptying the states releases their textures and materials; the vectors keep their memory for
    // `BatchFor` to reuse.
    for (Batch& batch : m_batches) batch.state = {};
    m_state = {};
    m_run.clear();
    m_used = 0;
}

void Painter::Begin(const StackedObject& entry) {
    // The inverse is worked out once for each stretch of objects on one canvas. `Clear` sets the
    // canvas to null, so the first object after it computes the matrix anew even if the canvas is
    // the same but has moved.
    if (entry.canvas != m_state.canvas) m_canvasFromWorld = entry.canvas->WorldToLocal();
    m_state.canvas = entry.canvas;
    m_state.clip = entry.clip;
    m_state.clipSoftness = entry.clipSoftness;
    m_state.sortingOrder = entry.sortingOrder;
    m_state.queue = entry.queue;
}

void Painter::Paint(Widget& widget, const StackedObject& entry) {
    Begin(entry);
    m_toCanvas = m_canvasFromWorld * entry.object->LocalToWorld();
    m_tint = {1, 1, 1, entry.alpha};
    widget.Paint(*this);
    // The next object may have another clip or order, so no run may outlive the object that it
    // came from.
    Flush();
}

void Painter::Paint(ParticleSystem& particles, const StackedObject& entry) {
    particles.SetDrawnByOwner(true);
    // The alpha goes into the batch here, so the vertices below are added with their own colours
    // and without `m_tint`.
    const QuadBatch batch = particles.BuildBatch(*entry.canvas->GetCamera(), entry.alpha);
    if (batch.vertices.empty()) return;
    Begin(entry);
    m_toCanvas = m_canvasFromWorld * batch.toWorld;
    Use(Ref<Texture>(batch.texture).Lock(), batch.blend, Ref<Material>(batch.material).Lock());
    for (const QuadVertex& vertex : batch.vertices) AddVertex(vertex.position, vertex.uv, vertex.color);
    Flush();
}

void Painter::Flush() {
    if (m_run.empty()) return;
    Vec2 min = m_run.front().position;
    Vec2 max = min;
    for (const QuadVertex& vertex : m_run) {
        min = glm::min(min, Vec2(vertex.position));
        max = glm::max(max, Vec2(vertex.position));
    }
    const Rect bounds = RectBetween(min, max);
    // A run wholly outside the clip makes no batch, but is still cleared below.
    if (!m_state.clip || Overlap(bounds, *m_state.clip)) {
        Batch& batch = BatchFor(bounds);
        batch.bounds = Union(batch.bounds, bounds);
        batch.areas.push_back(bounds);
        batch.vertices.insert(batch.vertices.end(), m_run.begin(), m_run.end());
    }
    m_run.clear();
}

Painter::Batch& Painter::BatchFor(const Rect& bounds) {
    // Canvases place their quads in spaces of their own, so each is drawn after those painted before it.
    const auto covers = [&](const Batch& batch) {
        if (batch.state.canvas != m_state.canvas) return true;
        // The bounds around everything rule out most batches cheaply; the single areas then
        // decide, since the bounds may span gaps that nothing fills.
        if (!Overlap(batch.bounds, bounds)) return false;
        return std::ranges::any_of(batch.areas, [&](const Rect& area) { return Overlap(area, bounds); });
    };
    int layer = 0;
    // Icons go to layer 0 and a caption over one of them to layer 1. A second icon that touches
    // neither returns to layer 0 and shares the first one's batch, while an icon over the caption
    // goes to layer 2. Covering a batch of the same state needs no new layer, as quads within a
    // batch keep the order in which they were added.
    for (const Batch& batch : std::span(m_batches).first(m_used))
        if (covers(batch)) layer = std::max(layer, batch.layer + (batch.state == m_state ? 0 : 1));
    for (Batch& batch : std::span(m_batches).first(m_used))
        if (batch.layer == layer && batch.state == m_state) return batch;
    if (m_used == m_batches.size()) m_batches.emplace_back();
    Batch& batch = m_batches[m_used++];
    batch.state = m_state;
    batch.layer = layer;
    // Set rather than joined, or the bounds of the batch that used this slot before would linger.
    batch.bounds = bounds;
    batch.areas.clear();
    batch.vertices.clear();
    return batch;
}

void Painter::Submit(DrawList& list) {
    // Batches of one layer do not overlap, so within it they keep the order in which they were begun.
    m_order.clear();
    // The pointers are gathered only now, since a growing `m_batches` moves its elements.
    for (const Batch& batch : std::span(m_batches).first(m_used)) m_order.push_back(&batch);
    std::ranges::stable_sort(m_order, {}, &Batch::layer);
    for (const Batch* each : m_order) {
        const Batch& batch = *each;
        const State& state = batch.state;
        list.Add(QuadBatch{.vertices = batch.vertices,
                           .toWorld = state.canvas->LocalToWorld(),
                           .texture = state.texture.Get(),
                           .blend = state.blend,
                           .material = state.material.Get(),
                           .clip = state.clip,
                           .clipSoftness = state.clipSoftness,
                           .order = {.sortingOrder = state.sortingOrder, .queue = state.queue}});
    }
}

} // namespace kelm
