/*
 * Turns renderers into draws, one for each submesh that has a material. Rigid meshes are culled by
 * their bounds and drawn with the object's matrix; skinned ones first bring their bone matrices up
 * to date and then use those for culling and drawing alike.
 */
#include "platform/render/renderer.h"

#include "platform/render/graphics.h"

namespace kelm {

KELM_COMPONENT(MeshRenderer)
KELM_COMPONENT(SkinnedMeshRenderer)

void Renderer::SetSharedMaterials(List<Ptr<Material>> materials) {
    // The new list counts as shared again, so the next call of `Materials` copies afresh.
    m_materials = std::move(materials);
    m_ownsMaterials = false;
}

const List<Ptr<Material>>& Renderer::Materials() {
    // The flag is set by the first call, so later ones return the same copies and keep changes
    // made to them.
    if (!std::exchange(m_ownsMaterials, true))
        for (Ptr<Material>& material : m_materials)
            if (material) material = material->Copy();
    return m_materials;
}

Ptr<Material> Renderer::GetMaterial() {
    return m_materials.empty() ? nullptr : Materials().front();
}

void Renderer::SetMaterialQueue(int queue) {
    if (const Ptr<Material> material = GetMaterial()) material->SetQueue(queue);
}

void Renderer::SubmitMesh(DrawList& list, MeshDraw draw, const Vec3& centre) const {
    draw.sortingOrder = m_sortingOrder;
    // Submeshes beyond the materials are not drawn, and surplus materials are ignored.
    const int count = std::min(m_materials.Count(), draw.mesh->submeshes.Count());
    for (draw.submesh = 0; draw.submesh < count; ++draw.submesh) {
        draw.material = m_materials[draw.submesh].Get();
        if (draw.material) list.Add(draw, centre);
    }
}

void MeshRenderer::Submit(DrawList& list) {
    if (!m_mesh || !list.Shows(GetLayer()) || !list.Sees(m_mesh->bounds, LocalToWorld())) return;
    SubmitMesh(list, {.mesh = m_mesh.Get(), .toWorld = LocalToWorld()},
               TransformPoint(m_mesh->bounds.Center()));
}

void SkinnedMeshRenderer::UpdateSkin() {
    const std::span<const Mat4> bindPoses = m_mesh->bindPoses;
    const std::span<const Ref<Transform>> bones = m_bones;
    const std::span<SkinBuffer::Matrix> matrices = m_skin.Write(bindPoses.size());
    for (size_t i = 0; i < matrices.size(); ++i) {
        const Transform* bone = i < bones.size() ? bones[i].Get() : nullptr;
        // The transpose puts the rows of the transform into columns, so its constant last row can
        // be left out. This is why positions are multiplied from the left elsewhere, as `Vec4 *
        // matrix`.
        matrices[i] =
            SkinBuffer::Matrix(glm::transpose(bone ? bone->LocalToWorld() * bindPoses[i] : LocalToWorld()));
    }
}

List<Vec3> SkinnedMeshRenderer::PosedPositions() {
    // Comes before the loops below, which look up weights and bones without checks of their own.
    m_mesh->Validate();
    UpdateSkin();
    List<Vec3> posed(m_mesh->positions.size());
    for (size_t i = 0; i < posed.size(); ++i) {
        const BoneWeight& skin = m_mesh->boneWeights[i];
        for (int k = 0; k < 4; ++k)
            posed[i] += Vec4(m_mesh->positions[i], 1) * m_skin.Matrices()[skin.bones[k]] * skin.weights[k];
    }
    return posed;
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    if (!m_mesh || m_mesh->bindPoses.empty() || !list.Shows(GetLayer())) return;
    // The cameras of a frame, such as a headset's two eyes, share one pose and its upload.
    if (const u64 drawing = Graphics::DrawingNumber(); std::exchange(m_skinDrawing, drawing) != drawing)
        UpdateSkin();

    // A skinned vertex lies between the places where its bones alone would put it.
    const Vec4 middle(m_mesh->bounds.Center(), 1);
    // Puts the box of the whole mesh where this one bone would carry it. The mesh is skipped only
    // if the view misses the box of every bone.
    const auto isSeen = [&](const SkinBuffer::Matrix& bone) {
        return list.Sees(m_mesh->bounds, glm::transpose(Mat4(bone)));
    };
    if (std::ranges::none_of(m_skin.Matrices(), isSeen)) return;
    // The first bone alone decides the centre handed to the draw list.
    SubmitMesh(list, {.mesh = m_mesh.Get(), .skin = &m_skin}, middle * m_skin.Matrices().front());
}

} // namespace kelm
