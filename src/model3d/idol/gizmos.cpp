/*
 * Fills a `GizmoDrawing` with world-space lines and cubes that show a rig or its skinned meshes.
 * The bone view links each node to its parent, while the mesh view gathers triangles and hands
 * them to `DrawTriangle`, which appends to the same lists. Nothing is cleared here, so the caller
 * decides when a drawing starts empty.
 */
#include "model3d/idol/gizmos.h"

#include "model3d/vector_math.h"
#include "platform/render/mesh.h"

#include <algorithm>

namespace kelm {

KELM_COMPONENT(BoneGizmos)
KELM_COMPONENT(SkinnedMeshGizmos)

void BoneGizmos::DrawGizmosSelected(GizmoDrawing& drawing) {
    if (!m_collected) {
        m_bones = GetComponentsInChildren<Transform>();
        m_collected = true;
    }
    for (const Ref<Transform>& bone : m_bones) {
        // The nodes are kept between calls, so one may be gone by now; one without a parent has
        // nothing to be joined to.
        if (!bone || !bone->GetParent()) continue;
        const Vec3 position = bone->Position();
        drawing.wireCubes.push_back({position, m_cubeScale, m_color});
        drawing.lines.push_back({position, bone->GetParent()->Position(), m_color});
    }
}

void SkinnedMeshGizmos::OnCreate() {
    m_smrs = GetComponentsInChildren<SkinnedMeshRenderer>();
}

void SkinnedMeshGizmos::DrawGizmos(GizmoDrawing& drawing) const {
    for (const Ref<SkinnedMeshRenderer>& smr : m_smrs) {
        if (!smr || !smr->SharedMesh()) continue;
        const Mesh& mesh = *smr->SharedMesh();
        // The submeshes run together into one numbering, which is what `m_index` counts. Indices
        // left over are dropped: seven give two triangles.
        List<std::array<u32, 3>> triangles;
        for (const List<u32>& indices : mesh.submeshes)
            for (size_t first = 0; first + 2 < indices.size(); first += 3)
                triangles.push_back({indices[first], indices[first + 1], indices[first + 2]});
        // Must come before the clamp, whose upper bound would be -1 for an empty list. It also
        // means that the selected triangle comes from the first mesh that has any.
        if (triangles.empty()) continue;
        if (m_indexSelect) {
            const int last = static_cast<int>(triangles.size()) - 1;
            return DrawTriangle(*smr, mesh, triangles[std::clamp(m_index, 0, last)], drawing);
        }
        for (const auto& corners : triangles) DrawTriangle(*smr, mesh, corners, drawing);
    }
}

void SkinnedMeshGizmos::DrawTriangle(const SkinnedMeshRenderer& smr, const Mesh& mesh,
                                     const std::array<u32, 3>& corners, GizmoDrawing& drawing) const {
    // A mesh without normals gives zero here, so its triangles are not pushed out and their normal
    // lines have no length.
    const auto normal = [&](u32 i) { return i < mesh.normals.size() ? mesh.normals[i] : Vec3(0); };
    const Vec3 out = NormalizedOrZero(normal(corners[0]) + normal(corners[1]) + normal(corners[2]));
    std::array<Vec3, 3> moved;
    for (size_t i = 0; i < 3; ++i) moved[i] = mesh.positions.at(corners[i]) + out * m_extrudeNormalLength;
    const Vec3 centre = (moved[0] + moved[1] + moved[2]) * 0.3333f;
    std::array<Vec3, 3> drawn;
    // At a scale of 0.8, a corner 10 units from the centre is drawn 8 from it, which leaves a gap
    // between neighbouring triangles.
    for (size_t i = 0; i < 3; ++i) drawn[i] = centre + (moved[i] - centre) * m_vertexScale;
    for (size_t i = 0; i < 3; ++i) {
        const Vec3 from = smr.TransformPoint(drawn[i]);
        // The remainder closes the outline: 0 to 1, 1 to 2, 2 to 0. Lengths are applied before the
        // transform, so they are in the mesh's units.
        drawing.lines.push_back({from, smr.TransformPoint(drawn[(i + 1) % 3]), m_color});
        drawing.lines.push_back(
            {from, smr.TransformPoint(drawn[i] + normal(corners[i]) * m_normalLength), m_color});
    }
}

} // namespace kelm
