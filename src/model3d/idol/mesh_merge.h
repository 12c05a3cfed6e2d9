#pragma once

#include "platform/render/renderer.h"

namespace kelm {

/// A skinned mesh to be merged, with the names of its bones: the bones themselves are looked up again in
/// the model they are merged into.
class SkinnedMeshData {
public:
    /// Takes the names of the bones in their order; empty slots are left out.
    void Setup(const Ref<SkinnedMeshRenderer>& smr);

    const Ref<SkinnedMeshRenderer>& smr() const { return m_smr; }
    const Ptr<Mesh>& sharedMesh() const { return m_smr->SharedMesh(); }
    const List<string>& boneNameList() const { return m_boneNameList; }

private:
    Ref<SkinnedMeshRenderer> m_smr;
    List<string> m_boneNameList;
};

/// Gives `root` one renderer with one mesh that deforms like all the `sources` together, with all their
/// materials in order and their submeshes in order, as many submeshes as materials. Its bones are the objects
/// at and below `root` that are named like the sources' bones.
///
/// A source without colours gets zeros; the second texture coordinates are kept only if all have them.
/// Throws, naming the mesh and the bone, when a bone is missing or its name is not unique, and when a
/// source has an empty bone slot (its weights would move the wrong bones).
Ref<SkinnedMeshRenderer> MergeSkinnedMeshes(SceneObject& root, const List<SkinnedMeshData>& sources,
                                            const string& meshName);

} // namespace kelm
