#pragma once

#include "base/action.h"
#include "platform/scene/component.h"

namespace kelm {

enum class SceneLoadMode {
    Single,   ///< Destroys all loaded scenes just before the new one is activated.
    Additive, ///< Joins the loaded scenes.
};

/// A scene on its way in. The load goes on whether or not anybody keeps this.
class SceneLoad {
public:
    /// Keeps the scene from being activated until `Release`.
    void Hold() { m_held = true; }
    void Release() { m_held = false; }

    /// The objects are built and wait for activation.
    bool IsReady() const { return m_ready; }
    /// The scene is active, or the load has failed.
    bool IsDone() const { return m_done; }
    /// Empty unless the load has failed, which leaves the loaded scenes as they were.
    const string& Failure() const { return m_failure; }

    /// Called after the scene's create hooks and before its start hooks.
    Action<> onLoaded;
    /// Called instead of `onLoaded`. Without it, a failure is logged as an error.
    Action<string> onFailed;

private:
    friend class SceneLoader;

    string m_name;
    SceneLoadMode m_mode = SceneLoadMode::Single;
    List<Ptr<SceneObject>> m_roots;
    string m_failure;
    bool m_held = false;
    bool m_ready = false;
    bool m_done = false;
};

/// The loaded scenes. A scene named N is the layout asset "Scenes/N.xml". A root made in code belongs to the
/// active scene: the one last loaded singly.
namespace Scenes {

string LayoutKey(string_view name);
bool CanLoad(string_view name);

/// Finishes in a later frame, never inside the call.
Ptr<SceneLoad> Load(string_view name, SceneLoadMode mode = SceneLoadMode::Single, Action<> onLoaded = {});
/// Destroys the objects of the scene at the end of the frame; the oldest, if it is loaded more than once.
/// False if it is not loaded.
bool Unload(string_view name);

bool IsLoaded(string_view name);
/// Whether any load is unfinished.
bool IsLoading();
/// Empty before the first single load.
const string& ActiveName();
List<string> LoadedNames();

/// The roots of all scenes, active or not, oldest first.
List<Ref<SceneObject>> Roots();
/// An active object anywhere, by name or by a path that begins with one; "/A/B" begins at a root.
Ref<SceneObject> Find(string_view path);

/// The components of a class or interface in all scenes.
template <class T>
List<Ref<T>> FindComponents(bool includeInactive = false) {
    List<Ref<T>> all;
    for (const auto& root : Roots())
        for (const auto& found : root->template GetComponentsInChildren<T>(includeInactive))
            all.push_back(found);
    return all;
}

} // namespace Scenes
} // namespace kelm
