/*
 * Joins several skinned meshes into one mesh under a single new renderer. Each source's streams
 * are appended in turn, with its vertex and bone indices moved up by what is already there, and
 * its bones are then found by name below the root. The finished mesh is validated before the
 * renderer is added, so a throw leaves the root without one.
 */
#include "model3d/idol/mesh_merge.h"

namespace kelm {
namespace {

template <class T>
void Append(List<T>& stream, const List<T>& more) {
    stream.insert(stream.end(), more.begin(), more.end());
}

/// `firstBone` is the count of the bone names of the sources before this one.
void AppendMesh(Mesh& merged, const Mesh& source, u16 firstBone) {
    // Read before the positions grow. If 100 vertices are already there, index 5 of this source
    // becomes 105.
    const auto firstVertex = static_cast<u32>(merged.positions.size());
    Append(merged.positions, source.positions);
    Append(merged.normals, source.normals);
    Append(merged.uv, source.uv);
    // A source without colours gives each of its vertices a colour of zeros.
    if (source.colors.empty())
        merged.colors.resize(merged.positions.size());
    else
        Append(merged.colors, source.colors);
    Append(merged.uv2, source.uv2);
    Append(merged.bindPoses, source.bindPoses);
    // Copied by value, since the source mesh stays as it is. With 40 bones before this source, its
    // bone 3 becomes 43.
    for (BoneWeight weight : source.boneWeights) {
        for (u16& bone : weight.bones) bone += firstBone;
        merged.boneWeights.push_back(weight);
    }
    for (List<u32> indices : source.submeshes) {
        for (u32& index : indices) index += firstVertex;
        merged.submeshes.push_back(std::move(indices));
    }
}

} // namespace

void SkinnedMeshData::Setup(const Ref<SkinnedMeshRenderer>& smr) {
    m_smr = smr;
    // Leaving out an empty slot makes the list shorter than the mesh's bind poses, and
    // MergeSkinnedMeshes recognises the gap by that.
    for (const Ref<Transform>& bone : smr->Bones())
        if (bone) m_boneNameList.push_back(bone->Name());
}

Ref<SkinnedMeshRenderer> MergeSkinnedMeshes(SceneObject& root, const List<SkinnedMeshData>& sources,
                                            const string& meshName) {
    // A multimap keeps equal names apart, so the count tells a missing bone from an ambiguous one.
    // Duplicates that no source asks for do no harm.
    std::multimap<string_view, Ref<Transform>> nodes;
    for (const Ref<Transform>& node : root.GetComponentsInChildren<Transform>(true))
        nodes.emplace(node->Name(), node);

    const auto mesh = New<Mesh>();
    mesh->name = meshName;
    List<Ref<Transform>> bones;
    List<Ptr<Material>> materials;
    for (const SkinnedMeshData& source : sources) {
        // The bone count is taken before this source's own bones are added, which makes it the
        // offset for its weights.
        AppendMesh(*mesh, *source.sharedMesh(), static_cast<u16>(bones.size()));
        const List<Ptr<Material>>& own = source.smr()->SharedMaterials();
        materials.insert(materials.end(), own.begin(), own.end());
        for (const string& name : source.boneNameList()) {
            if (nodes.count(name) != 1)
                Throw(ErrorKind::InvalidData, "{}: '{}' needs one bone '{}', and the idol has {}", meshName,
                      source.smr()->Name(), name, nodes.count(name));
            bones.push_back(nodes.find(name)->second);
        }
        // Both totals run over all sources so far, so checking after each one names the source
        // that broke the match.
        if (bones.size() != mesh->bindPoses.size())
            Throw(ErrorKind::InvalidData, "{}: '{}' has not one bone for each bind pose", meshName,
                  source.smr()->Name());
    }
    // Entries belong to vertices by index, so a stream that some source did not fill would give
    // coordinates to the wrong vertices.
    if (mesh->uv2.size() != mesh->uv.size()) mesh->uv2.clear();
    // Submesh i draws with material i: there are as many as there are materials.
    mesh->submeshes.resize(materials.size());
    mesh->Validate();
    mesh->RecalculateBounds();

    const Ref<SkinnedMeshRenderer> renderer = root.AddComponent<SkinnedMeshRenderer>();
    renderer->SetSharedMesh(mesh);
    renderer->SetBones(std::move(bones));
    renderer->SetSharedMaterials(std::move(materials));
    return renderer;
}

} // namespace kelm
