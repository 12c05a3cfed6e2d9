#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace kelm {

/// A component that cameras draw while it is enabled, on its object's layer.
class Renderer : public Component, public Drawable {
public:
    /// Changing one of these changes everything that is drawn with it.
    const List<Ptr<Material>>& SharedMaterials() const { return m_materials; }
    void SetSharedMaterials(List<Ptr<Material>> materials);
    void SetSharedMaterial(Ptr<Material> material) { SetSharedMaterials({std::move(material)}); }
    /// The renderer's own materials: the first call replaces the shared ones with copies.
    const List<Ptr<Material>>& Materials();
    /// The first of `Materials`, or empty.
    Ptr<Material> GetMaterial();
    /// Sets the queue of the renderer's own first material, if it has one.
    virtual void SetMaterialQueue(int queue);

    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

protected:
    void OnEnable() override { SetDrawn(true); }
    void OnDisable() override { SetDrawn(false); }

    /// Submits each submesh that has a material.
    void SubmitMesh(DrawList& list, MeshDraw draw, const Vec3& centre) const;

private:
    List<Ptr<Material>> m_materials;
    int m_sortingOrder = 0;
    bool m_ownsMaterials = false;

    KELM_FIELDS(m_materials, m_sortingOrder)
};

/// Draws a rigid mesh; until it is given one, `Mesh::Quad`.
class MeshRenderer : public Renderer {
public:
    const Ptr<Mesh>& SharedMesh() const { return m_mesh; }
    void SetSharedMesh(Ptr<Mesh> mesh) { m_mesh = std::move(mesh); }

    void Submit(DrawList& list) override;

private:
    Ptr<Mesh> m_mesh = Mesh::Quad();

    KELM_MORE_FIELDS(Renderer, m_mesh)
};

/// Draws a mesh that follows bones, skinned on the GPU. Its own object's pose plays no part.
class SkinnedMeshRenderer : public Renderer {
public:
    const Ptr<Mesh>& SharedMesh() const { return m_mesh; }
    void SetSharedMesh(Ptr<Mesh> mesh) { m_mesh = std::move(mesh); }
    /// One for each bind pose of the mesh. Vertices of a missing bone stay at rest on this object.
    const List<Ref<Transform>>& Bones() const { return m_bones; }
    void SetBones(List<Ref<Transform>> bones) { m_bones = std::move(bones); }

    /// Computes the bone matrices for the present pose. Drawing does this itself.
    void UpdateSkin();
    /// Where every vertex is now, in world space.
    List<Vec3> PosedPositions();

    void Submit(DrawList& list) override;

private:
    Ptr<Mesh> m_mesh;
    List<Ref<Transform>> m_bones;
    SkinBuffer m_skin;
    /// Of the `Graphics::DrawingNumber` whose pose `m_skin` holds.
    u64 m_skinDrawing = 0;

    KELM_MORE_FIELDS(Renderer, m_mesh, m_bones)
};

} // namespace kelm
