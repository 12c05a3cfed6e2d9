#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/layout.h"

namespace kelm {

class AnimationClip;

/// A binary glTF 2.0 file, mirrored in x into the scene's left-handed space. It is seldom named: the key
/// "X.glb" loads as a `Layout` of its nodes, and "X.glb#name" as one of its meshes, materials or clips.
/// See docs/rendering.md.
class Model : public Asset {
public:
    template <class T>
    struct Part {
        string name;
        Ptr<T> asset;
    };

    /// Throws, naming the file, when it is damaged or uses what is not supported.
    static Ptr<Model> Decode(const AssetFile& file);

    /// One root, named after the file, above the nodes of the file's scene.
    Ptr<Layout> layout;
    List<Part<Mesh>> meshes;
    List<Part<Material>> materials;
    List<Part<AnimationClip>> clips;
};

} // namespace kelm
