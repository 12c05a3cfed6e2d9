#pragma once

#include "platform/render/mesh.h"

namespace kelm::vr {

/// The mesh through which the headset view draws both eyes' pictures: a grid per half of the screen, pulled
/// in towards each half's centre (barrel-shaped) so that the lenses of a phone headset straighten it again.
/// The outer ring of vertices is black, which fades the picture out at its edge.
class VrLensDistortionMesh {
public:
    List<Vec3> m_vertices;
    List<Vec2> m_uvs;
    List<Color> m_colors;
    List<i32> m_indices;

    /// Both halves as a new mesh, one triangle list.
    Ptr<Mesh> CreateMesh(int divX, int divY, Vec2 size, Vec2 scale, float k1, float k2);
    /// Both halves: the left one samples the left half of the picture, the right one the right half.
    void CreateMeshData(int divX, int divY, Vec2 size, Vec2 scale, float k1, float k2);
    /// One half, appended.
    void CreateMeshData(int divX, int divY, Vec2 size, Vec2 scale, Vec2 posOffset, float uvOffset,
                        int indicesOffset, float k1, float k2);
};

} // namespace kelm::vr
