#include "model3d/idol/mesh_merge.h"

namespace kelm {
namespace {

/// Appends a source's stream, filled up with zeros to `vertexCount` vertices in all.
template <class T>
void Append(List<T>& stream, const List<T>& more, size_t vertexCount) {
    stream.insert(stream.end(), more.begin(), more.end());
    stream.resize(vertexCount);
}

void AppendMesh(Mesh& merged, const Mesh& source) {
    const auto firstVertex = static_cast<u32>(merged.positions.size());
    const auto firstBone = static_cast<u16>(merged.bindPoses.size());
    const size_t vertexCount = firstVertex + source.positions.size();
    Append(merged.positions, source.positions, vertexCount);
    Append(merged.normals, source.normals, vertexCount);
    Append(merged.uv, source.uv, vertexCount);
    Append(merged.colors, source.colors, vertexCount);
    merged.uv2.insert(merged.uv2.end(), source.uv2.begin(), source.uv2.end());
    merged.bindPoses.insert(merged.bindPoses.end(), source.bindPoses.begin(), source.bindPoses.end());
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
    for (const Ref<Transform>& bone : smr->Bones())
        if (bone) m_boneNameList.push_back(bone->Name());
}

Ref<SkinnedMeshRenderer> MergeSkinnedMeshes(SceneObject& root, const List<SkinnedMeshData>& sources,
                                            const string& meshName) {
    std::multimap<string_view, Ref<Transform>> nodes;
    for (const Ref<Transform>& node : root.GetComponentsInChildren<Transform>(true))
        nodes.emplace(node->Name(), node);

    const auto mesh = New<Mesh>();
    mesh->name = meshName;
    List<Ref<Transform>> bones;
    List<Ptr<Material>> materials;
    for (const SkinnedMeshData& source : sources) {
        AppendMesh(*mesh, *source.sharedMesh());
        const List<Ptr<Material>>& own = source.smr()->SharedMaterials();
        materials.insert(materials.end(), own.begin(), own.end());
        for (const string& name : source.boneNameList()) {
            if (nodes.count(name) != 1)
                Throw(ErrorKind::InvalidData, "{}: '{}' needs one bone '{}', and the idol has {}", meshName,
                      source.smr()->Name(), name, nodes.count(name));
            bones.push_back(nodes.find(name)->second);
        }
        if (bones.size() != mesh->bindPoses.size())
            Throw(ErrorKind::InvalidData, "{}: '{}' has not one bone for each bind pose", meshName,
                  source.smr()->Name());
    }
    if (mesh->uv2.size() != mesh->positions.size()) mesh->uv2.clear();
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
