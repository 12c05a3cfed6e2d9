#pragma once

#include "base/list.h"
#include "core/enums/scene_type.h"

namespace kelm {

/// The scenes that ship inside the application, or those that come in the bundles of one folder. This is the
/// one place where a scene's group is written: the content build shares out the scene layouts by it, and
/// scripts/check-scene-groups holds each scene's code to its group's sources.
struct SceneGroup {
    /// The folder of the group's bundles under "scenes/": "home" gives `HomeScene` the bundle
    /// "scenes/home/homescene.cask". Empty for scenes that ship inside the application.
    string_view folder;
    /// The folders of src/ where the group's scenes live, each as "folder: what lies there"; each folder
    /// holds one of them at least.
    List<string_view> sources;
    List<SceneType> scenes;
    /// Named in `SceneName::ScenesInBuild`: the scenes that the start loads before the bundle list is read.
    bool isInBuild = false;
};

/// The developer's scenes that have no scene type, and are opened by their names: the call and glow-stick
/// tests. They ship inside the application too, and are not in `SceneName::ScenesInBuild`.
const List<string_view>& UntypedScenes();

namespace SceneName {
/// The names of the scenes that ship inside the application, in the order of the values; their paths are
/// their names. The content loads these without fetching a bundle.
const List<string>& ScenesInBuild();
} // namespace SceneName

/// Every group, each scene in exactly one, in the order of their first values.
const List<SceneGroup>& SceneGroups();
/// The group of a value; null for a value that is no scene.
const SceneGroup* GroupOf(SceneType scene);

} // namespace kelm
