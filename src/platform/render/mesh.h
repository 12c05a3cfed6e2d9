#pragma once

#include <span>

#include "base/list.h"
#include "base/math.h"
#include "platform/assets/assets.h"
#include "platform/render/gpu_object.h"

namespace kelm {

struct Bounds {
    Vec3 min{0.0f};
    Vec3 max{0.0f};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
};

/// How one vertex follows up to four bones. The weights sum to 1.
struct BoneWeight {
    std::array<u16, 4> bones{};
    Vec4 weights{1, 0, 0, 0};
};

/// Triangles in an object's space. Every vertex stream is empty or as long as `positions`; missing colours
/// read as white and the rest as zero. Call `MarkChanged` after changing a mesh that has been drawn.
class Mesh : public Asset {
public:
    static constexpr size_t MAX_BONES = 256;

    string name;
    List<Vec3> positions;
    List<Vec3> normals;
    List<Vec2> uv;
    List<Vec2> uv2;
    List<Color> colors;
    List<BoneWeight> boneWeights;
    /// For each bone, from the mesh's space to the bone's at rest.
    List<Mat4> bindPoses;
    /// Three vertex indices per triangle; submesh i is drawn with a renderer's material i.
    List<List<u32>> submeshes;
    Bounds bounds;

    /// Always throws: a mesh is a part of a model, with a key such as "Stage/hall.glb#Floor".
    static Ptr<Mesh> Decode(const AssetFile& file);
    /// A square of side 1 in the xy plane, seen from -z.
    static const Ptr<Mesh>& Quad();

    Ptr<Mesh> Copy() const;
    void RecalculateBounds();
    void MarkChanged() { m_changed = true; }
    size_t TriangleCount() const;
    /// Throws, naming the mesh, when streams differ in length or an index is out of range.
    void Validate() const;

    /// Issues the draw call for the current program. For the render layer.
    void Draw(int submesh);

private:
    void Upload();

    GpuObject m_vertexArray;
    GpuObject m_vertexBuffer;
    GpuObject m_indexBuffer;
    std::vector<size_t> m_submeshStarts; // as uploaded, with the total at the end
    bool m_changed = true;
};

/// The bone matrices of one skinned renderer, from the mesh's space to world space.
class SkinBuffer {
public:
    /// Each column holds a row of the affine matrix, as the shader reads it.
    using Matrix = glm::mat3x4;

    /// The matrices to overwrite.
    std::span<Matrix> Write(size_t boneCount);
    std::span<const Matrix> Matrices() const { return m_matrices; }
    void Bind();

private:
    std::vector<Matrix> m_matrices;
    GpuObject m_buffer;
    bool m_changed = true;
};

} // namespace kelm
