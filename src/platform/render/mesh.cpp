/*
 * Holds mesh data on the CPU and copies it to the GPU at the first draw after a change. `Draw`
 * calls `Upload`, which validates the streams, weaves them into one vertex buffer and joins the
 * submeshes into one index buffer. `SkinBuffer` works the same way for bone matrices: `Write`
 * marks them changed and `Bind` sends them.
 */
#include "platform/render/mesh.h"

#include "base/error.h"
#include "platform/render/gpu.h"

namespace kelm {
namespace {

// The initial values stand in for streams the mesh lacks: normals point up, colours are white and
// the skin gives bone 0 the full weight.
struct Vertex {
    Vec3 position{0.0f};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0.0f};
    Vec2 uv2{0.0f};
    Color color{1, 1, 1, 1};
    BoneWeight skin;
};

// An empty stream leaves the defaults in place. `vertices` must be at least as long as the stream,
// which `Validate` ensures.
template <class T>
void Interleave(std::vector<Vertex>& vertices, T Vertex::*member, const List<T>& stream) {
    for (size_t i = 0; i < stream.size(); ++i) vertices[i].*member = stream[i];
}

void DescribeVertex() {
    using Gpu::Attribute;
    constexpr size_t SKIN = offsetof(Vertex, skin);
    Gpu::SetAttribute(Attribute::Position, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gpu::SetAttribute(Attribute::Normal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    Gpu::SetAttribute(Attribute::Uv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Gpu::SetAttribute(Attribute::Uv2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv2));
    Gpu::SetAttribute(Attribute::Color, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
    // The bone indices are the first member of `BoneWeight`, so they start at `SKIN` itself.
    Gpu::SetAttribute(Attribute::Bones, 4, GL_UNSIGNED_SHORT, sizeof(Vertex), SKIN);
    Gpu::SetAttribute(Attribute::Weights, 4, GL_FLOAT, sizeof(Vertex), SKIN + offsetof(BoneWeight, weights));
}

} // namespace

const Ptr<Mesh>& Mesh::Quad() {
    static const Ptr<Mesh> quad = [] {
        auto mesh = New<Mesh>();
        mesh->name = "Quad";
        mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        // Texture corners double as positions: (0, 1) becomes (-0.5, 0.5, 0).
        for (const Vec2& corner : mesh->uv) mesh->positions.emplace_back(corner - 0.5f, 0.0f);
        mesh->normals.assign(4, Vec3(0, 0, -1));
        mesh->submeshes.push_back({0, 1, 2, 0, 2, 3});
        mesh->RecalculateBounds();
        return mesh;
    }();
    return quad;
}

Ptr<Mesh> Mesh::Decode(const AssetFile& file) {
    Throw(ErrorKind::InvalidData, "{} is not a model", file.key);
}

Ptr<Mesh> Mesh::Copy() const {
    return New<Mesh>(*this);
}

void Mesh::RecalculateBounds() {
    // Starts from a real vertex, not from zero: points at x = 2 and x = 5 must give 2..5, not
    // 0..5.
    bounds = positions.empty() ? Bounds{} : Bounds{positions.front(), positions.front()};
    for (const Vec3& position : positions)
        bounds = {glm::min(bounds.min, position), glm::max(bounds.max, position)};
}

size_t Mesh::TriangleCount() const {
    size_t indices = 0;
    for (const List<u32>& submesh : submeshes) indices += submesh.size();
    return indices / 3;
}

void Mesh::Validate() const {
    for (const size_t length : {normals.size(), uv.size(), uv2.size(), colors.size(), boneWeights.size()})
        if (length != 0 && length != positions.size())
            Throw(ErrorKind::Format, "mesh '{}' has {} positions but a stream of {}", name, positions.size(),
                  length);
    for (const List<u32>& submesh : submeshes)
        for (const u32 index : submesh)
            if (index >= positions.size())
                Throw(ErrorKind::Format, "mesh '{}' has no vertex {}", name, index);
    if (bindPoses.size() > MAX_BONES)
        Throw(ErrorKind::Format, "mesh '{}' has {} bones, more than {}", name, bindPoses.size(), MAX_BONES);
    // All four indices must exist, even those with weight 0. A mesh with bone weights therefore
    // needs at least one bind pose.
    for (const BoneWeight& weight : boneWeights)
        for (const u16 bone : weight.bones)
            if (bone >= bindPoses.size()) Throw(ErrorKind::Format, "mesh '{}' has no bone {}", name, bone);
}

void Mesh::Upload() {
    Validate();
    std::vector<Vertex> vertices(positions.size());
    Interleave(vertices, &Vertex::position, positions);
    Interleave(vertices, &Vertex::normal, normals);
    Interleave(vertices, &Vertex::uv, uv);
    Interleave(vertices, &Vertex::uv2, uv2);
    Interleave(vertices, &Vertex::color, colors);
    Interleave(vertices, &Vertex::skin, boneWeights);

    std::vector<u32> indices;
    // Submeshes of 6 and 3 indices give 0, 6, 9: each entry starts one submesh and ends the one
    // before.
    m_submeshStarts = {0};
    for (const List<u32>& submesh : submeshes) {
        indices.insert(indices.end(), submesh.begin(), submesh.end());
        m_submeshStarts.push_back(indices.size());
    }

    // The vertex array must be bound first, because it records the index buffer binding and,
    // through the attribute calls, the vertex buffer. Later uploads refill the same buffers, so
    // this runs once.
    if (!m_vertexArray) {
        glBindVertexArray(m_vertexArray.Create(GpuObject::Kind::VertexArray));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer.Create(GpuObject::Kind::Buffer));
        glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer.Create(GpuObject::Kind::Buffer));
        DescribeVertex();
    }
    // This brings the index buffer back with it; the `GL_ARRAY_BUFFER` binding is not part of a
    // vertex array and needs its own call.
    glBindVertexArray(m_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(u32), indices.data(), GL_STATIC_DRAW);
    m_changed = false;
}

void Mesh::Draw(int submesh) {
    if (m_changed || !m_vertexArray) Upload();
    const auto index = static_cast<size_t>(submesh);
    // The starts hold one entry more than there are submeshes: with 0, 6, 9, submesh 2 does not
    // exist and draws nothing.
    if (submesh < 0 || index + 1 >= m_submeshStarts.size()) return;
    glBindVertexArray(m_vertexArray.Name());
    Gpu::DrawTriangles(m_submeshStarts[index], m_submeshStarts[index + 1] - m_submeshStarts[index]);
}

// Bones past `MAX_BONES` are dropped, as the GPU buffer has no room for them. The caller must fill
// the span before the next `Bind`, which clears the changed mark.
std::span<SkinBuffer::Matrix> SkinBuffer::Write(size_t boneCount) {
    m_matrices.resize(std::min(boneCount, Mesh::MAX_BONES));
    m_changed = true;
    return m_matrices;
}

void SkinBuffer::Bind() {
    if (!m_buffer) {
        m_buffer.Create(GpuObject::Kind::Buffer);
        m_changed = true;
    }
    // Besides slot 0 this sets the general `GL_UNIFORM_BUFFER` binding, which the upload calls
    // below write to.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, m_buffer.Name());
    if (!std::exchange(m_changed, false)) return;
    // A fresh store each time, so that the driver need not wait for draws that use the old one.
    glBufferData(GL_UNIFORM_BUFFER, Mesh::MAX_BONES * sizeof(Matrix), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, m_matrices.size() * sizeof(Matrix), m_matrices.data());
}

} // namespace kelm
