#pragma once

#include <span>

#include "base/math.h"
#include "platform/render/image.h"
#include "platform/render/render_state.h"

namespace kelm {

class Camera;
class DrawList;
class Material;
class Mesh;
class SkinBuffer;
class Texture;
struct Bounds;

/// Anything that cameras draw: mesh renderers, particles, the widget panels.
class Drawable {
public:
    /// Called by each camera that draws, between late update and the end of the frame; not at all in
    /// frames that are not drawn. Test `list.Shows(layer)` first.
    virtual void Submit(DrawList& list) = 0;

protected:
    Drawable() = default;
    Drawable(const Drawable&) {}
    ~Drawable() { SetDrawn(false); }

    /// Enters or leaves the set of things that cameras ask. Not to be called from `Submit`.
    void SetDrawn(bool drawn);

private:
    bool m_drawn = false;
};

/// Where a draw goes in a camera's order. Opaque queues come first; the rest is sorted by sorting order,
/// then queue, then far to near, then in the order submitted. Widget batches count as nearest.
struct DrawOrder {
    int sortingOrder = 0;
    int queue = RenderQueue::TRANSPARENT;
};

struct QuadVertex {
    Vec3 position;
    Vec2 uv;
    Rgba8 color;
};

/// Textured quads drawn in one call, with no culling and no depth test or write.
/// Everything it points at must live until the camera has drawn.
struct QuadBatch {
    /// Four per quad, going round it in either direction.
    std::span<const QuadVertex> vertices{};
    /// From the vertices' space to world space.
    Mat4 toWorld{1.0f};
    /// None draws plain colour. Made by `New`; given to the shader as "_MainTex".
    Texture* texture = nullptr;
    BlendMode blend = BlendMode::Alpha;
    /// Replaces the standard shader and `blend`.
    Material* material = nullptr;
    /// In the vertices' space; nothing is drawn outside it.
    optional<Rect> clip{};
    /// Width of the fade inside the clip's edges, in the vertices' space.
    Vec2 clipSoftness{0.0f};
    DrawOrder order{};
    /// Hidden by nearer solid things: for particles in a 3D scene.
    bool depthTest = false;
};

/// One submesh with one material.
struct MeshDraw {
    Mesh* mesh = nullptr;
    int submesh = 0;
    const Material* material = nullptr;
    Mat4 toWorld{1.0f};
    SkinBuffer* skin = nullptr;
    int sortingOrder = 0;
};

/// What one camera is about to draw.
class DrawList {
public:
    const Camera& GetCamera() const { return *m_camera; }
    /// Whether the camera's mask holds this layer.
    bool Shows(int layer) const;
    /// False when the box is wholly out of view.
    bool Sees(const Bounds& bounds, const Mat4& toWorld) const;

    void Add(const QuadBatch& batch);
    /// `centre` is the world position by which transparent things are sorted.
    void Add(const QuadBatch& batch, const Vec3& centre);
    void Add(const MeshDraw& draw, const Vec3& centre);

    /// Asks every drawable and sorts the answers.
    void Collect(const Camera& camera);
    /// Draws into the current target.
    void Draw() const;

private:
    struct Entry {
        DrawOrder order;
        float distance;
        bool isMesh;
        size_t index;
    };

    float DistanceTo(const Vec3& point) const;

    const Camera* m_camera = nullptr;
    Mat4 m_view{1.0f};
    Mat4 m_viewProjection{1.0f};
    std::vector<Entry> m_entries;
    std::vector<QuadBatch> m_batches;
    std::vector<MeshDraw> m_meshes;
};

} // namespace kelm
