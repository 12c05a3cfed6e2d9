#pragma once

#include <array>

#include "base/ptr.h"
#include "platform/render/draw_list.h"
#include "platform/widgets/stacking.h"

namespace kelm {

class ParticleSystem;

/// Takes the quads of widgets, in each widget's own space, and gathers them into as few batches as their
/// overlaps allow: a run of quads is drawn in the earliest layer that comes after everything it covers that
/// was painted before it, and each layer draws one batch for each texture and setting.
class Painter {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    /// For the quads that follow. No texture paints plain colour.
    void Use(const Ptr<Texture>& texture, BlendMode blend = BlendMode::Alpha,
             const Ptr<Material>& material = {});
    /// The widget's final alpha and its dimming are applied to the colours.
    void AddRect(const Rect& rect, const Rect& uv, const Color& color) { AddRect(rect, uv, color, color); }
    void AddRect(const Rect& rect, const Rect& uv, const Color& top, const Color& bottom);
    void AddQuad(const std::array<Corner, 4>& corners, const Color& color);

    /// Screen pixels per unit of the widget's space.
    float PixelsPerUnit() const;
    /// The nearest height in the widget's space that lies between two rows of pixels.
    float SnapY(float y) const;

    void Clear();
    void Paint(Widget& widget, const StackedObject& entry);
    void Paint(ParticleSystem& particles, const StackedObject& entry);
    /// The batches stay valid until the next `Clear`.
    void Submit(DrawList& list);

private:
    struct State {
        const Canvas* canvas = nullptr;
        Ptr<Texture> texture;
        BlendMode blend = BlendMode::Alpha;
        Ptr<Material> material;
        optional<Rect> clip;
        Vec2 clipSoftness;
        int sortingOrder = 0;
        int queue = 0;

        bool operator==(const State&) const = default;
    };
    struct Batch {
        State state;
        int layer = 0;
        Rect bounds;             ///< Around all of `areas`.
        std::vector<Rect> areas; ///< One for each run of quads.
        std::vector<QuadVertex> vertices;
    };

    void AddVertex(Vec2 position, Vec2 uv, Rgba8 color);
    void Begin(const StackedObject& entry);
    void Flush();
    Batch& BatchFor(const Rect& bounds);

    State m_state;
    Mat4 m_toCanvas;
    Mat4 m_canvasFromWorld;
    Color m_tint;
    std::vector<QuadVertex> m_run;
    std::vector<Batch> m_batches; ///< Those past `m_used` are kept for their memory.
    size_t m_used = 0;
    std::vector<const Batch*> m_order;
};

} // namespace kelm
