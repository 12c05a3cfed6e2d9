/*
 * Turns a figure and its clips into the bytes of a binary glTF file. Constructing a Writer lays
 * down the nodes and then the mesh with its skin, AddClip appends animations that refer to those
 * nodes, and Encode serialises the result. The steps share one glTF model: Store appends each
 * array to its single buffer and adds a view and an accessor, whose index is what the rest of the
 * model refers to. Positions and turns are mirrored on their way in.
 */
#include "idols/glb.h"

#include <glm/gtc/matrix_transform.hpp>
#include <sstream>
#include <tiny_gltf.h>

namespace kelm::content {
namespace {

// The left side's sign is -1, so a point has its x negated. A turn keeps w and x and has y and z
// negated, which is the same turn seen in the mirror.
constexpr Side MIRROR = SIDES[1];

class Writer {
public:
    explicit Writer(const Figure& figure) : m_figure(figure) {
        m_gltf.asset.generator = "kelm-content";
        m_gltf.buffers.resize(1);
        m_gltf.scenes.resize(1);
        m_gltf.defaultScene = 0;
        // Nodes go in first and in order, so that a node's index in the file is its index in the
        // figure. Parents, joints and clip channels are written with the figure's indices and rely
        // on this.
        for (const Node& node : figure.nodes) AddNode(node);
        if (!figure.vertices.empty()) AddMesh();
    }

    void AddClip(const Clip& clip) {
        tinygltf::Animation animation;
        animation.name = clip.name;
        for (const Channel& channel : clip.channels) {
            tinygltf::AnimationSampler sampler;
            sampler.input = Store(channel.times, TINYGLTF_TYPE_SCALAR);
            // glTF wants the range of the key times. It is set here because back() stops being
            // their accessor once StoreValues adds its own. The times must ascend, and there must
            // be at least one.
            m_gltf.accessors.back().minValues = {channel.times.front()};
            m_gltf.accessors.back().maxValues = {channel.times.back()};
            sampler.output = StoreValues(channel);
            tinygltf::AnimationChannel& target = animation.channels.emplace_back();
            target.sampler = static_cast<int>(animation.samplers.size());
            target.target_node = channel.node;
            // In the order of Channel::Property.
            target.target_path =
                std::array{"translation", "rotation", "scale"}[static_cast<int>(channel.property)];
            animation.samplers.push_back(sampler);
        }
        m_gltf.animations.push_back(std::move(animation));
    }

    string Encode() {
        std::ostringstream stream;
        if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&m_gltf, stream, false, true))
            Throw(ErrorKind::Io, "cannot encode a model");
        return stream.str();
    }

private:
    /// Gives the accessor's index.
    template <class T>
    int Store(const List<T>& items, int type, int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT,
              int target = 0) {
        std::vector<unsigned char>& data = m_gltf.buffers[0].data;
        tinygltf::BufferView& view = m_gltf.bufferViews.emplace_back();
        view.buffer = 0;
        // No padding is needed: the items are whole multiples of four bytes, so each view starts
        // aligned. No stride is set either, so T must be packed exactly as `type` and
        // `componentType` say.
        view.byteOffset = data.size();
        view.byteLength = items.size() * sizeof(T);
        view.target = target;
        const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
        data.insert(data.end(), bytes, bytes + view.byteLength);

        tinygltf::Accessor& accessor = m_gltf.accessors.emplace_back();
        accessor.bufferView = static_cast<int>(m_gltf.bufferViews.size()) - 1;
        accessor.componentType = componentType;
        accessor.type = type;
        accessor.count = items.size();
        return static_cast<int>(m_gltf.accessors.size()) - 1;
    }

    template <class Read>
    int StoreStream(Read read, int type, int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        // `read` runs once for each vertex, in order. StoreVertices and AddSkin count on that to
        // gather the bounds and the joints on the side.
        List<decltype(read(Vertex()))> items;
        for (const Vertex& vertex : m_figure.vertices) items.push_back(read(vertex));
        return Store(items, type, componentType, TINYGLTF_TARGET_ARRAY_BUFFER);
    }

    int StoreValues(const Channel& channel) {
        if (channel.property == Channel::Property::Rotation) {
            List<Vec4> turns;
            // The same mirroring as of a Quat, for values in the order x, y, z, w.
            for (const Vec4& value : channel.values) turns.push_back(value * Vec4(1, -1, -1, 1));
            return Store(turns, TINYGLTF_TYPE_VEC4);
        }
        List<Vec3> vectors;
        // Positions are relative to the parent, so they are mirrored without subtracting the
        // origin. A scale has no side and stays as it is.
        for (const Vec3 value : channel.values)
            vectors.push_back(channel.property == Channel::Property::Position ? MIRROR(value) : value);
        return Store(vectors, TINYGLTF_TYPE_VEC3);
    }

    Vec3 InFile(Vec3 point) const { return MIRROR(point - m_figure.origin); }

    void AddNode(const Node& node) {
        // A node below the root is placed from the figure's origin. Any other parent must stand
        // earlier in the list, since its entry in the file gets the child's index below.
        const Node parent = node.parent < 0 ? Node{"", -1, m_figure.origin, {}} : m_figure.nodes[node.parent];
        // From the model's space into the parent's; the conjugate undoes a unit rotation. With an
        // unturned parent at y = 1, a node at y = 1.5 gets 0.5.
        const Vec3 position = MIRROR(glm::conjugate(parent.rotation) * (node.position - parent.position));
        const Quat rotation = MIRROR(glm::conjugate(parent.rotation) * node.rotation);
        (node.parent < 0 ? m_gltf.scenes[0].nodes : m_gltf.nodes[node.parent].children)
            .push_back(m_gltf.nodes.size());
        tinygltf::Node& added = m_gltf.nodes.emplace_back();
        added.name = node.name;
        added.translation = {position.x, position.y, position.z};
        added.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
    }

    /// Its joints are only the nodes that move something, since each costs a matrix a frame.
    void AddSkin(std::map<string, int>& attributes) {
        tinygltf::Skin skin;
        // Numbers the joints in the order of their first use: nodes 7, 3, 7 become joints 0, 1, 0.
        const auto jointOf = [&](int node) {
            if (std::ranges::count(skin.joints, node) == 0) skin.joints.push_back(node);
            return static_cast<u16>(std::ranges::find(skin.joints, node) - skin.joints.begin());
        };
        const auto joints = [&](const Vertex& vertex) {
            // A slot without weight stays 0 and does not make a joint of its node.
            std::array<u16, 4> slots{};
            for (int i = 0; i < 4; ++i)
                if (vertex.skin.weights[i] > 0) slots[i] = jointOf(vertex.skin.nodes[i]);
            return slots;
        };
        // Must precede the matrices below, because this pass over the vertices is what fills
        // skin.joints.
        attributes["JOINTS_0"] =
            StoreStream(joints, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
        attributes["WEIGHTS_0"] =
            StoreStream([](const Vertex& v) { return v.skin.weights; }, TINYGLTF_TYPE_VEC4);

        List<Mat4> inverses;
        for (const int joint : skin.joints) {
            const Node& node = m_figure.nodes[joint];
            // Moves the joint to the origin, then undoes its turn. Nodes carry no scale, so this
            // is the whole inverse.
            inverses.push_back(glm::translate(glm::mat4_cast(glm::conjugate(MIRROR(node.rotation))),
                                              -InFile(node.position)));
        }
        skin.inverseBindMatrices = Store(inverses, TINYGLTF_TYPE_MAT4);
        m_gltf.skins.push_back(skin);
    }

    std::map<string, int> StoreVertices() {
        std::map<string, int> attributes;
        Vec3 low(FLT_MAX), high(-FLT_MAX);
        const auto position = [&](const Vertex& vertex) {
            // Measured after mirroring, which swaps the ends of x: with the origin at 0, -1 to 3
            // becomes -3 to 1.
            low = glm::min(low, InFile(vertex.position));
            high = glm::max(high, InFile(vertex.position));
            return InFile(vertex.position);
        };
        attributes["POSITION"] = StoreStream(position, TINYGLTF_TYPE_VEC3);
        m_gltf.accessors.back().minValues = {low.x, low.y, low.z};
        m_gltf.accessors.back().maxValues = {high.x, high.y, high.z};
        attributes["NORMAL"] =
            StoreStream([](const Vertex& v) { return MIRROR(v.normal); }, TINYGLTF_TYPE_VEC3);
        attributes["COLOR_0"] = StoreStream([](const Vertex& v) { return v.color; }, TINYGLTF_TYPE_VEC4);
        attributes["TEXCOORD_0"] = StoreStream([](const Vertex& v) { return v.uv; }, TINYGLTF_TYPE_VEC2);
        attributes["TEXCOORD_1"] = StoreStream([](const Vertex& v) { return v.uv2; }, TINYGLTF_TYPE_VEC2);
        if (!m_figure.nodes.empty()) AddSkin(attributes);
        return attributes;
    }

    void AddMesh() {
        const std::map<string, int> attributes = StoreVertices();
        tinygltf::Mesh& mesh = m_gltf.meshes.emplace_back();
        mesh.name = m_figure.meshName;
        for (const Figure::Surface& surface : m_figure.surfaces) {
            List<u32> indices = surface.indices;
            // Mirroring turns triangles inside out. Swapping two corners, 0 1 2 to 0 2 1, restores
            // the side they face. The count must be a multiple of three.
            for (size_t i = 0; i < indices.size(); i += 3)
                std::swap(indices[i + 1], indices[i + 2]); // mirrored
            tinygltf::Primitive& primitive = mesh.primitives.emplace_back();
            primitive.mode = TINYGLTF_MODE_TRIANGLES;
            primitive.attributes = attributes;
            primitive.indices = Store(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                                      TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
            primitive.material = static_cast<int>(m_gltf.materials.size());
            tinygltf::Material& material = m_gltf.materials.emplace_back();
            material.name = surface.material;
            if (!surface.material.starts_with("Default-"))
                material.extras =
                    tinygltf::Value(tinygltf::Value::Object{{"material", tinygltf::Value(surface.material)}});
        }
        // The mesh's node has no transform, as its vertices are already in the file's space.
        m_gltf.scenes[0].nodes.push_back(m_gltf.nodes.size());
        tinygltf::Node& node = m_gltf.nodes.emplace_back();
        node.name = m_figure.meshName;
        node.mesh = 0;
        node.skin = m_gltf.skins.empty() ? -1 : 0;
    }

    const Figure& m_figure;
    tinygltf::Model m_gltf;
};

} // namespace

string EncodeGlb(const Figure& figure, const List<Clip>& clips) {
    Writer writer(figure);
    for (const Clip& clip : clips) writer.AddClip(clip);
    return writer.Encode();
}

} // namespace kelm::content
