#pragma once

#include "platform/render/renderer.h"

namespace kelm {

/// Gives `root` one renderer with one mesh that deforms like all the `sources` together, with a submesh for
/// each of theirs. Its bones are the objects at and below `root` that are named like the sources' bones.
///
/// A source without colours gets zeros; the second texture coordinates are kept only if all have them.
/// Throws, naming the mesh and the bone, when a bone is missing or its name is not unique.
Ref<SkinnedMeshRenderer> MergeSkinnedMeshes(SceneObject& root, const List<Ref<SkinnedMeshRenderer>>& sources,
                                            const string& meshName);

} // namespace kelm
