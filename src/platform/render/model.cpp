/*
 * Turns a binary glTF file into a model: materials, meshes, animation clips and a layout of its
 * node tree. `Reader` reads the materials first, then walks the nodes, writing XML for the layout
 * and reading meshes as it meets them, and reads the clips last because they need the node paths.
 * Everything spatial is mirrored in x on the way. The layout refers to meshes and materials by
 * keys with an index, such as "file.glb#0", and `FindPart` resolves such keys against the loaded
 * model.
 */
#include "platform/render/model.h"

#include <pugixml.hpp>

#include <glm/gtc/type_ptr.hpp>
#include <sstream>

#include "base/numeric.h"
#include "platform/animation/animation_clip.h"
#include "platform/render/gltf_file.h"
#include "platform/render/texture.h"

namespace kelm {
namespace {

// Bounds the recursion in `ReadNode`. Top nodes have depth 0, so a node at depth 49 is refused.
constexpr int MAX_NODE_DEPTH = 48;
// glTF is right-handed; negating x makes the data left-handed. Positions, normals, rotations, bind
// poses and animation tracks must all follow it, or the parts no longer fit together.
const Vec3 MIRROR(-1, 1, 1);
// Mirroring x reverses turns about y and z but leaves those about x alone.
const Vec4 MIRROR_ROTATION(1, -1, -1, 1); // of a quaternion's x, y, z, w

/// `numbers` where it has the right length, otherwise `fallback`.
template <class V>
V VectorOr(const std::vector<double>& numbers, V fallback) {
    if (std::ssize(numbers) == V::length())
        for (int i = 0; i < V::length(); ++i) fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

template <class V>
string Text(const V& vector) {
    return fmt::format("{}", fmt::join(std::span(glm::value_ptr(vector), V::length()), " "));
}

// Mirrors both the input and the output space of the matrix, so a translation of (5, 1, 2) becomes
// (-5, 1, 2) and a pure scale stays the same.
Mat4 Mirrored(const Mat4& matrix) {
    Mat4 mirror(1.0f);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

// Writes a node's position, rotation and scale as attributes, leaving out those at their defaults.
// A full matrix replaces the separate values and is taken apart: column lengths give the scale,
// and what remains after dividing by it is the rotation.
void WritePose(const tinygltf::Node& node, pugi::xml_node element) {
    Vec3 position = VectorOr(node.translation, Vec3(0)), scale = VectorOr(node.scale, Vec3(1));
    Vec4 rotation = VectorOr(node.rotation, Vec4(0, 0, 0, 1));
    if (node.matrix.size() == 16) {
        const Mat4 matrix(glm::make_mat4(node.matrix.data()));
        position = matrix[3];
        for (int axis = 0; axis < 3; ++axis) scale[axis] = glm::length(matrix[axis]);
        // Lengths cannot show a reflection, so a negative determinant is put on x. A diagonal of
        // -2, 3, 4 measures as 2, 3, 4 and becomes the scale (-2, 3, 4) with no rotation.
        if (glm::determinant(matrix) < 0) scale.x = -scale.x;
        const Quat turn(glm::mat3(matrix[0] / scale.x, matrix[1] / scale.y, matrix[2] / scale.z));
        // With a zero scale the division above gives no usable rotation, so the earlier value
        // stays.
        if (scale.x * scale.y * scale.z != 0) rotation = {turn.x, turn.y, turn.z, turn.w};
    }
    if (position != Vec3(0)) element.append_attribute("pos") = Text(position * MIRROR).c_str();
    if (Vec3(rotation) != Vec3(0)) element.append_attribute("rot") = Text(rotation * MIRROR_ROTATION).c_str();
    // The scale needs no mirroring, since the two sign changes cancel along each axis.
    if (scale != Vec3(1)) element.append_attribute("scale") = Text(scale).c_str();
}

/// Applies one entry of a material's "extras": a setting, or a property when it begins with "_".
void ApplyExtra(Material& material, const string& key, const tinygltf::Value& value) {
    if (!key.starts_with('_')) {
        const string text = value.IsBool()     ? fmt::to_string(value.Get<bool>())
                            : value.IsNumber() ? fmt::to_string(value.GetNumberAsDouble())
                                               : value.Get<string>();
        material.Configure(key, text); // other tools keep their own things here
    } else if (value.IsString()) {
        material.SetTexture(string_view(key), Assets::Load<Texture>(value.Get<string>()));
    } else {
        // A plain number lands in x, as an array length of 0 skips the loop. Of an array at most
        // four items are used: [1, 2] becomes (1, 2, 0, 0).
        Vec4 numbers(value.GetNumberAsDouble(), 0, 0, 0);
        for (int i = 0; i < std::min<int>(value.ArrayLen(), 4); ++i)
            numbers[i] = value.Get(i).GetNumberAsDouble();
        material.SetVector(string_view(key), numbers);
    }
}

// Holds the state of one import. `m_paths` is filled by the node walk and read by the clips; the
// index and texture maps keep shared parts from being read twice.
class Reader {
public:
    Reader(const AssetFile& file, Model& model) : m_file(file), m_gltf(m_file.gltf), m_model(model) {}

    void Read() {
        for (const tinygltf::Material& material : m_gltf.materials)
            m_model.materials.push_back({material.name, ReadMaterial(material)});
        // Must directly follow the file's own materials: `WriteRenderer` refers to it by the index
        // `m_gltf.materials.size()`.
        m_model.materials.push_back({"", New<Material>(Shader::Find("Diffuse"), "Default-Material")});

        pugi::xml_document document;
        pugi::xml_node root = document.append_child("Object");
        root.append_attribute("name") = m_model.Name().c_str();
        // A file that names no default scene has -1 here and gets its first one.
        for (const int node : At(m_gltf.scenes, std::max(m_gltf.defaultScene, 0)).nodes)
            ReadNode(node, root, "", 0);
        std::ostringstream xml;
        document.save(xml, "", pugi::format_no_declaration | pugi::format_indent);
        m_model.layout = Layout::Decode({m_model.Key(), ToBytes(xml.str())});

        for (const tinygltf::Animation& animation : m_gltf.animations)
            m_model.clips.push_back({animation.name, ReadClip(animation)});
    }

private:
    template <class T>
    static const T& At(const std::vector<T>& table, int index) {
        return GltfFile::At(table, index);
    }

    /// Without the characters that mean something in a layout's references.
    string NodeName(int index) const {
        string name = At(m_gltf.nodes, index).name;
        std::ranges::replace_if(
            name, [](char c) { return string_view(" ,/*$").find(c) != string_view::npos; }, '_');
        return name.empty() ? fmt::format("Node{}", index) : name;
    }

    string PartKey(size_t index) const { return fmt::format("{}#{}", m_model.Key(), index); }

    void ReadNode(int index, pugi::xml_node parent, const string& folder, int depth) {
        const tinygltf::Node& node = At(m_gltf.nodes, index);
        const string path = folder + NodeName(index);
        // A node that was already visited has two parents or lies on a cycle. Without this check a
        // cycle would recurse until the depth limit, and a shared node would have two paths.
        if (depth > MAX_NODE_DEPTH || !m_paths.emplace(index, path).second)
            Throw(ErrorKind::InvalidData, "the nodes do not form a tree at '{}'", NodeName(index));
        // The element's name picks the kind of object: a plain one without a mesh, otherwise a
        // static or a skinned renderer.
        pugi::xml_node element = parent.append_child(node.mesh < 0   ? "Object"
                                                     : node.skin < 0 ? "MeshRenderer"
                                                                     : "SkinnedMeshRenderer");
        element.append_attribute("name") = NodeName(index).c_str();
        WritePose(node, element);
        if (node.mesh >= 0) WriteRenderer(node, element);
        // The path grows with each level: "Body", then "Body/Arm".
        for (const int child : node.children) ReadNode(child, element, path + "/", depth + 1);
    }

    void WriteRenderer(const tinygltf::Node& node, pugi::xml_node element) {
        const tinygltf::Mesh& source = At(m_gltf.meshes, node.mesh);
        // The skin is part of the key because a mesh carries its skin's bind poses: one glTF mesh
        // used with two skins becomes two meshes, while nodes that share both share one. The new
        // index is the list's size before the push below.
        const auto [entry, isNew] = m_meshIndices.try_emplace({node.mesh, node.skin}, m_model.meshes.size());
        if (isNew) m_model.meshes.push_back({source.name, ReadMesh(source, node.skin)});
        element.append_attribute("mesh") = PartKey(entry->second).c_str();

        string materials, bones;
        for (const tinygltf::Primitive& primitive : source.primitives)
            materials += PartKey(primitive.material < 0 ? m_gltf.materials.size() : primitive.material) + " ";
        element.append_attribute("materials") = materials.c_str();
        if (node.skin < 0) return;
        // The order of the joints must be kept, as vertex bone indices count within this list.
        for (const int joint : At(m_gltf.skins, node.skin).joints) bones += NodeName(joint) + " ";
        element.append_attribute("bones") = bones.c_str();
    }

    // Merges the primitives into one mesh with a submesh each. Primitives with the same attribute
    // accessors share one run of vertices: if the first adds 24 and the second has others, the
    // second starts at 24, and a third that matches the first starts at 0 again.
    Ptr<Mesh> ReadMesh(const tinygltf::Mesh& source, int skinIndex) const {
        const auto mesh = New<Mesh>();
        mesh->name = source.name;
        std::map<std::map<string, int>, u32> firstVertices; // primitives may share their vertices
        for (const tinygltf::Primitive& primitive : source.primitives) {
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
                Throw(ErrorKind::InvalidData, "only triangles are supported");
            const auto [first, isNew] =
                firstVertices.try_emplace(primitive.attributes, mesh->positions.size());
            if (isNew) ReadVertices(primitive, *mesh, skinIndex >= 0);
            // `WriteRenderer` builds material keys without checking them, so a bad index has to be
            // stopped here.
            if (primitive.material >= std::ssize(m_gltf.materials))
                Throw(ErrorKind::InvalidData, "there is no material {}", primitive.material);
            mesh->submeshes.push_back(ReadTriangles(primitive, first->second));
        }
        if (skinIndex >= 0) {
            const tinygltf::Skin& skin = At(m_gltf.skins, skinIndex);
            if (skin.inverseBindMatrices >= 0) mesh->bindPoses = m_file.Read<Mat4>(skin.inverseBindMatrices);
            // One pose per joint, whatever the file supplies, because `Validate` checks bone
            // indices against this length.
            mesh->bindPoses.resize(skin.joints.size());
            for (Mat4& pose : mesh->bindPoses) pose = Mirrored(pose);
        }
        mesh->Validate();
        mesh->RecalculateBounds();
        return mesh;
    }

    static int Attribute(const tinygltf::Primitive& primitive, const string& name) {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? -1 : found->second;
    }

    // Appends one primitive's vertices to the mesh. The streams must end up as long as `positions`
    // or empty, otherwise `Validate` rejects the mesh.
    void ReadVertices(const tinygltf::Primitive& primitive, Mesh& mesh, bool skinned) const {
        // Taken before the positions are added, so it counts the vertices of earlier primitives
        // only.
        const size_t before = mesh.positions.size();
        for (const Vec3& position : m_file.Read<Vec3>(Attribute(primitive, "POSITION")))
            mesh.positions.push_back(position * MIRROR);
        // A stream that only some primitives have is filled up for the others.
        const auto append = [&]<class T>(const char* name, List<T>& stream, const T& filler, auto convert) {
            if (const int accessor = Attribute(primitive, name); accessor >= 0) {
                // Pads for earlier primitives that lacked the stream: after 4 vertices without
                // colours, one with 3 coloured vertices gives 4 white entries and then its own 3.
                stream.resize(before, filler);
                for (const T& item : m_file.Read<T>(accessor)) stream.push_back(convert(item));
            } else if (!stream.empty()) {
                // The reverse case: this primitive lacks a stream that an earlier one began. A
                // stream that no primitive has stays empty.
                stream.resize(mesh.positions.size(), filler);
            }
        };
        // glTF counts v from the top edge of the picture, the engine from the bottom.
        const auto flip = [](const Vec2& uv) { return Vec2(uv.x, 1 - uv.y); };
        append("NORMAL", mesh.normals, Vec3(0, 1, 0), [](const Vec3& normal) { return normal * MIRROR; });
        append("TEXCOORD_0", mesh.uv, Vec2(0), flip);
        append("TEXCOORD_1", mesh.uv2, Vec2(0), flip);
        append("COLOR_0", mesh.colors, Color::White(), std::identity());
        if (!skinned) return;

        const List<Vec4> joints = m_file.Read<Vec4>(Attribute(primitive, "JOINTS_0"));
        const List<Vec4> weights = m_file.Read<Vec4>(Attribute(primitive, "WEIGHTS_0"));
        for (size_t i = 0; i < joints.size(); ++i) {
            BoneWeight& skin = mesh.boneWeights.emplace_back(BoneWeight{.weights = weights[i]});
            // The joints were read as floats, which hold each 16-bit index exactly.
            for (int k = 0; k < 4; ++k) skin.bones[k] = Truncate<u16>(joints[i][k]);
        }
    }

    // Indices in the file count from the primitive's own first vertex, so `firstVertex` is added.
    // Mirroring x turns the cross product of each triangle's edges inward; swapping two corners,
    // 0, 1, 2 to 0, 2, 1, turns it outward again, in step with the normals.
    List<u32> ReadTriangles(const tinygltf::Primitive& primitive, u32 firstVertex) const {
        List<u32> indices;
        if (primitive.indices >= 0) {
            for (const float index : m_file.Numbers(primitive.indices, 1))
                indices.push_back(firstVertex + ToUInt(index));
        } else {
            // Without indices the vertices are taken in sequence: 6 vertices from 10 on give 10 to
            // 15.
            indices.resize(At(m_gltf.accessors, Attribute(primitive, "POSITION")).count);
            std::iota(indices.begin(), indices.end(), firstVertex);
        }
        // The file's front faces run anticlockwise.
        for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        return indices;
    }

    Ptr<Material> ReadMaterial(const tinygltf::Material& source) {
        const tinygltf::Value& extras = source.extras;
        // A named material asset replaces the glTF one entirely; its colour, texture and other
        // extras are not read.
        if (extras.Has("material")) return Assets::Load<Material>(extras.Get("material").Get<string>());
        const string shader = extras.Has("shader") ? extras.Get("shader").Get<string>()
                              : source.extensions.contains("KHR_materials_unlit") ? "Unlit"
                                                                                  : "Diffuse";
        const auto material = New<Material>(Shader::Find(shader), source.name);
        const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
        material->SetVector("_MainTexColor", VectorOr(surface.baseColorFactor, Vec4(1)));
        if (surface.baseColorTexture.index >= 0)
            material->SetMainTexture(ReadTexture(surface.baseColorTexture.index));
        // Cut-out materials ("MASK") are blended as well, not just those marked "BLEND".
        if (source.alphaMode != "OPAQUE") material->SetBlend(BlendMode::Alpha);
        if (source.doubleSided) material->overrides.cull = CullMode::None;
        // Extras come last, so they can replace what was derived from the standard fields. The key
        // "shader" passes through too and is ignored, since `Configure` does not know it.
        for (const string& key : extras.Keys()) ApplyExtra(*material, key, extras.Get(key));
        return material;
    }

    Ptr<Texture> ReadTexture(int index) {
        // Cached by texture, not by picture: two textures may use one picture with different
        // samplers and then need separate settings. The reference fills the map entry when it is
        // assigned below.
        Ptr<Texture>& texture = m_textures[index];
        if (texture) return texture;
        const tinygltf::Texture& source = At(m_gltf.textures, index);
        const tinygltf::Sampler sampler =
            source.sampler < 0 ? tinygltf::Sampler() : At(m_gltf.samplers, source.sampler);
        texture = Texture::FromFile(m_file.Picture(source.source),
                                    fmt::format("{} picture {}", m_model.Key(), source.source));
        // The horizontal mode decides for both directions, and mirrored repeat counts as plain
        // repeat.
        texture->SetRepeat(sampler.wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE);
        // Nearest magnification takes precedence over mipmaps. The comparison below works because
        // the OpenGL values of the mipmap filters are higher than those of the plain ones, and an
        // unset filter is -1.
        if (sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST)
            texture->SetFilter(Texture::Filter::Nearest);
        else if (sampler.minFilter >= TINYGLTF_TEXTURE_FILTER_NEAREST_MIPMAP_NEAREST)
            texture->SetFilter(Texture::Filter::Mipmapped);
        return texture;
    }

    Ptr<AnimationClip> ReadClip(const tinygltf::Animation& animation) const {
        const auto clip = New<AnimationClip>();
        clip->SetKey(m_model.Key() + "#" + animation.name);
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const auto path = m_paths.find(channel.target_node);
            // Skips nodes outside the chosen scene, which have no path, and morph target weights,
            // for which there is no track property.
            if (path == m_paths.end() || channel.target_path == "weights") continue;
            clip->AddTrack(
                ReadTrack(path->second, channel.target_path, At(animation.samplers, channel.sampler)));
        }
        return clip;
    }

    // Converts one channel to keys, mirrored like the node poses so that animated and resting
    // nodes agree.
    AnimationTrack ReadTrack(const string& path, string_view target,
                             const tinygltf::AnimationSampler& sampler) const {
        using enum AnimationTrack::Property;
        AnimationTrack track{.path = path,
                             .property = target == "rotation" ? Rotation
                                         : target == "scale"  ? Scale
                                                              : Position};
        track.count = track.property == Rotation ? 4 : 3;
        // Positions and scales have three components, so the fourth is zeroed.
        const Vec4 mirror = track.property == Rotation ? MIRROR_ROTATION
                                                       : Vec4(track.property == Scale ? Vec3(1) : MIRROR, 0);
        // No ease stands for a stepped key. Splines are played as linear.
        const optional<Ease> ease = sampler.interpolation == "STEP" ? optional<Ease>() : Ease::Linear;
        // A spline has tangents round each value; they are left out.
        const size_t stride = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        const List<Vec4> values = m_file.Read<Vec4>(sampler.output);
        for (const float time : m_file.Numbers(sampler.input, 1))
            track.keys.push_back({time, values[track.keys.size() * stride + stride / 2] * mirror, ease});
        return track;
    }

    // Must stay declared before `m_gltf`, which refers into it, since members are initialised in
    // this order.
    GltfFile m_file;
    const tinygltf::Model& m_gltf;
    Model& m_model;
    std::map<int, string> m_paths; ///< From the root, by node.
    std::map<std::pair<int, int>, size_t> m_meshIndices;
    std::map<int, Ptr<Texture>> m_textures;
};

/// By index or by name; the first for an empty name.
template <class T>
Ptr<Object> Pick(const List<Model::Part<T>>& parts, string_view name) {
    for (size_t i = 0; i < parts.size(); ++i)
        if (name.empty() || name == std::to_string(i)) return parts[i].asset;
    const auto named = std::ranges::find(parts, name, &Model::Part<T>::name);
    return named == parts.end() ? nullptr : named->asset;
}

// A model has a single layout, so the part's name is ignored for that type. A type the model does
// not hold gives null.
Ptr<Object> FindPart(string_view fileKey, string_view part, const std::type_info& type) {
    const Ptr<Model> model = Assets::Load<Model>(fileKey);
    if (type == typeid(Layout)) return model->layout;
    if (type == typeid(Mesh)) return Pick(model->meshes, part);
    if (type == typeid(Material)) return Pick(model->materials, part);
    return type == typeid(AnimationClip) ? Pick(model->clips, part) : nullptr;
}

// Exists for its initialiser, which registers the ".glb" container at start-up.
[[maybe_unused]] const bool g_registered = Assets::RegisterContainer(".glb", typeid(Model), FindPart);

} // namespace

Ptr<Model> Model::Decode(const AssetFile& file) {
    const auto model = New<Model>();
    // The key must be set before reading, because part references, picture names and clip keys are
    // built from it.
    model->SetKey(file.key);
    try {
        Reader(file, *model).Read();
    } catch (const std::exception& error) {
        // Adds the file's key to whatever went wrong, so the messages inside `Reader` need not
        // name the file. Errors of other kinds, such as those of `Mesh::Validate`, also become
        // `InvalidData`.
        Throw(ErrorKind::InvalidData, "{}: {}", file.key, error.what());
    }
    return model;
}

} // namespace kelm
