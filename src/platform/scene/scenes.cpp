/*
 * Loads and unloads scenes and answers questions about those loaded. A request waits in `pending`
 * until `Step` takes it up in another frame: `Build` makes its roots outside every scene, then
 * `Activate` moves them into `SceneRoots` and reports success. A scene is known by its number,
 * since names can repeat; `loaded` and `active` record what is present and where new roots go.
 */
#include "platform/scene/scenes.h"

#include "base/log.h"
#include "platform/scene/layout.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/time.h"

#include <algorithm>

namespace kelm {
namespace {

struct LoadedScene {
    int number = 0;
    string name;
};

struct PendingLoad {
    Ptr<SceneLoad> load;
    i64 frame; ///< In which it was asked for.
};

// In order of loading; `Unload` makes the front one active when the active scene goes.
std::vector<LoadedScene> loaded;
LoadedScene active;
// Raised before use, so the first scene gets 1 and 0 stays with the empty `LoadedScene`. `Reset`
// leaves it alone, so numbers are not reused.
int lastNumber = 0;
std::vector<PendingLoad> pending;

template <class Test>
List<Ref<SceneObject>> RootsOfScenes(Test&& wanted) {
    // A separate list, so callers can destroy roots without disturbing a walk over
    // `SceneRoots::All()`.
    List<Ref<SceneObject>> roots;
    for (const auto& root : SceneRoots::All())
        if (wanted(SceneRoots::SceneOf(*root))) roots.push_back(root->GetSceneObject());
    return roots;
}

Ref<SceneObject> FindActiveFrom(SceneObject& object, string_view path) {
    // The first part of the path must name `object` itself; the remainder is looked up below it.
    const size_t slash = path.find('/');
    if (object.Name() != path.substr(0, slash)) return nullptr;
    const Ref<SceneObject> found =
        slash == string_view::npos ? object.GetSceneObject() : object.FindSceneObject(path.substr(slash + 1));
    return found && found->IsActiveInHierarchy() ? found : nullptr;
}

} // namespace

std::vector<Ptr<SceneObject>>& SceneRoots::All() {
    // Never destroyed: what a program leaves behind without `Frame::Reset` must not unwind among the statics.
    static auto& roots = *new std::vector<Ptr<SceneObject>>;
    return roots;
}

int SceneRoots::ActiveScene() {
    return active.number;
}

Ptr<SceneLoad> SceneLoader::Begin(string_view name, SceneLoadMode mode) {
    const Ptr<SceneLoad> load = New<SceneLoad>();
    load->m_name = name;
    load->m_mode = mode;
    pending.push_back({load, Time::FrameCount()});
    return load;
}

void SceneLoader::Build(SceneLoad& load) {
    try {
        load.m_roots = Assets::Load<Layout>(Scenes::LayoutKey(load.m_name))->BuildDetached();
        load.m_ready = true;
        return;
    } catch (const std::exception& error) {
        load.m_failure = fmt::format("The scene {} could not be loaded: {}", load.m_name, error.what());
    }
    // A failed load counts as done, so `Step` drops it, and `m_ready` stays false, so it is not
    // activated.
    load.m_done = true;
    load.onLoaded = {};
    if (const Action<string> onFailed = load.onFailed.Take())
        onFailed(load.m_failure);
    else
        Log::Error("{}", load.m_failure);
}

void SceneLoader::Activate(SceneLoad& load) {
    const LoadedScene scene{++lastNumber, load.m_name};
    if (load.m_mode == SceneLoadMode::Single) {
        loaded.clear();
        // Destroying one root may run hooks that destroy another in this list, hence the test of
        // each before use.
        for (const auto& root : RootsOfScenes([](int number) { return number != SceneRoots::PERSISTENT; }))
            if (root) root->DestroyImmediate();
        active = scene;
    }
    loaded.push_back(scene);
    const List<Ptr<SceneObject>> roots = std::exchange(load.m_roots, {});
    // All roots join the scene before the first is activated, so code run by that activation
    // already finds the others in `SceneRoots`.
    for (const auto& root : roots) SceneRoots::Add(root, scene.number);
    for (const auto& root : roots) LifeCycle::RefreshActivity(*root);
    // Set before the callback, so `IsLoading` no longer counts this load when `onLoaded` asks.
    load.m_done = true;
    load.onFailed = {};
    load.onLoaded.Take()();
}

void SceneLoader::Step() {
    // Walks a copy, because callbacks may begin further loads and grow `pending`.
    for (const auto& [load, frame] : std::vector(pending)) {
        // Not in the frame of the request, which leaves the caller time to set handlers on the
        // returned load.
        if (frame == Time::FrameCount()) continue;
        Guarded("Scene load", [&load = *load] {
            if (!load.m_ready) Build(load);
            // A held load stays pending with its roots built; `m_ready` keeps later steps from
            // building it again.
            if (load.m_ready && !load.m_held) Activate(load);
        });
    }
    std::erase_if(pending, [](const PendingLoad& each) { return each.load->IsDone(); });
}

void SceneLoader::Reset() {
    // Empties the loads themselves, so one that a caller still holds lets go of its roots and
    // handlers too.
    for (const auto& each : std::exchange(pending, {})) *each.load = {};
    loaded.clear();
    active = {};
}

namespace Scenes {

string LayoutKey(string_view name) {
    return fmt::format("Scenes/{}.xml", name);
}

bool CanLoad(string_view name) {
    return Assets::Exists(LayoutKey(name));
}

Ptr<SceneLoad> Load(string_view name, SceneLoadMode mode, Action<> onLoaded) {
    const Ptr<SceneLoad> load = SceneLoader::Begin(name, mode);
    load->onLoaded = std::move(onLoaded);
    return load;
}

bool Unload(string_view name) {
    // If a name is loaded twice, this takes the earlier one.
    const auto scene = std::ranges::find(loaded, name, &LoadedScene::name);
    if (scene == loaded.end()) return false;
    for (const auto& root : RootsOfScenes([&](int number) { return number == scene->number; }))
        root->Destroy();
    // Worked out before `erase`, which invalidates `scene`.
    const bool wasActive = scene->number == active.number;
    loaded.erase(scene);
    if (wasActive) active = loaded.empty() ? LoadedScene{} : loaded.front();
    return true;
}

bool IsLoaded(string_view name) {
    return std::ranges::find(loaded, name, &LoadedScene::name) != loaded.end();
}

bool IsLoading() {
    return std::ranges::any_of(pending, [](const PendingLoad& each) { return !each.load->IsDone(); });
}

const string& ActiveName() {
    return active.name;
}

List<string> LoadedNames() {
    List<string> names;
    for (const auto& scene : loaded) names.push_back(scene.name);
    return names;
}

List<Ref<SceneObject>> Roots() {
    return RootsOfScenes([](int) { return true; });
}

Ref<SceneObject> Find(string_view path) {
    Ref<SceneObject> found;
    for (const auto& root : SceneRoots::All()) {
        // "/Hall/Door" starts at roots alone, while "Hall/Door" may start at any active object, at
        // any depth.
        if (path.starts_with('/'))
            found = FindActiveFrom(*root, path.substr(1));
        else
            root->Search(false,
                         [&](SceneObject& object) { return bool(found = FindActiveFrom(object, path)); });
        if (found) break;
    }
    return found;
}

} // namespace Scenes
} // namespace kelm
