/*
 * Builds two flat grids side by side, one per eye, whose vertices are pulled towards the centre of
 * their half while the texture coordinates stay evenly spaced. CreateMesh fills the member lists
 * through the two CreateMeshData overloads and copies them into a new mesh. Both division counts
 * must be at least 1.
 */
#include "vr/rig/vr_lens_distortion_mesh.h"

namespace kelm::vr {

Ptr<Mesh> VrLensDistortionMesh::CreateMesh(int divX, int divY, Vec2 size, Vec2 scale, float k1, float k2) {
    CreateMeshData(divX, divY, size, scale, k1, k2);
    const auto mesh = New<Mesh>();
    mesh->name = "VrLensDistortion";
    mesh->positions = m_vertices;
    mesh->uv = m_uvs;
    mesh->colors = m_colors;
    mesh->submeshes = {List<u32>(m_indices.begin(), m_indices.end())};
    mesh->RecalculateBounds();
    return mesh;
}

void VrLensDistortionMesh::CreateMeshData(int divX, int divY, Vec2 size, Vec2 scale, float k1, float k2) {
    // Emptied first because the halves are appended, and the right half's index offset is the
    // vertex count so far: 9 for a grid of 2 by 2 cells.
    m_vertices.clear();
    m_uvs.clear();
    m_colors.clear();
    m_indices.clear();
    CreateMeshData(divX, divY, size, scale, {-size.x * 0.5f, 0}, 0, 0, k1, k2);
    CreateMeshData(divX, divY, size, scale, {size.x * 0.5f, 0}, 0.5f, static_cast<int>(m_vertices.size()), k1,
                   k2);
}

void VrLensDistortionMesh::CreateMeshData(int divX, int divY, Vec2 size, Vec2 scale, Vec2 posOffset,
                                          float uvOffset, int indicesOffset, float k1, float k2) {
    const float stepX = 1.f / static_cast<float>(divX), stepY = 1.f / static_cast<float>(divY);
    for (int y = 0; y <= divY; ++y) {
        for (int x = 0; x <= divX; ++x) {
            const Vec2 uv(static_cast<float>(x) * stepX, static_cast<float>(y) * stepY);
            const Vec2 p = uv * 2.f - 1.f;
            const float r2 = p.x * p.x + p.y * p.y;
            // With k1 = 0.2 and k2 = 0.1, the middle of a side (r2 = 1) shrinks to 0.7 of its
            // distance and a corner (r2 = 2) to 0.2.
            const Vec2 d = p * (1 - k1 * r2 - k2 * r2 * r2) * 0.5f;
            m_vertices.push_back(Vec3(scale.x * (size.x * d.x), scale.y * (size.y * d.y), 0) +
                                 Vec3(posOffset, 0));
            m_uvs.push_back({uv.x * 0.5f + uvOffset, uv.y});
            const bool isInner = 0 < x && x < divX && 0 < y && y < divY;
            m_colors.push_back(isInner ? Color(1, 1, 1, 1) : Color(0, 0, 0, 1));
        }
    }
    for (int i = 0; i < divY; ++i) {
        for (int k = 0; k < divX; ++k) {
            // Here t is the cell's first vertex and o the one a row further on; with divX = 2,
            // cell i = 1, k = 0 has t = 3 and o = 6 before the offset.
            const int t = indicesOffset + i * (divX + 1) + k, o = indicesOffset + (i + 1) * (divX + 1) + k;
            // The first and the last cell are cut along the other diagonal.
            const bool isCorner = (i == 0 && k == 0) || (i == divY - 1 && k == divX - 1);
            if (isCorner) {
                m_indices.insert(m_indices.end(), {t, t + 1, o + 1, t, o + 1, o});
            } else {
                m_indices.insert(m_indices.end(), {t, t + 1, o, t + 1, o + 1, o});
            }
        }
    }
}

} // namespace kelm::vr
