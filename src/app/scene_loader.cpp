/*
 * Maps scene values to names and bundle paths, loads scenes through the asset bundles, and
 * remembers the current single-loaded scene and the one before it. The functions that take a scene
 * value resolve its path and pass it to LevelLoader, whose single and additive loads meet in one
 * internal LoadLevel; the fading variants start that chain from the fade-out's callback. A
 * successful single load moves the names on just before the caller's callback, so the callback
 * already sees the new state. The loading flag and both names are shared by all loads and dropped
 * on a frame reset.
 */
#include "app/scene_loader.h"

#include "app/errors/local_error_dialog_scene.h"
#include "app/fade_manager.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/content_lists.h"
#include "core/enums/scene_groups.h"
#include "core/sequence.h"
#include "core/strings.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"

namespace kelm {

namespace {

bool isLoading = false;
// Empty until a single load succeeds; CurrentLevelName then answers with the engine's active scene
// instead.
string currentLevelName;
string beforeLevelName;

/// What a frame reset drops: a load under way never completes.
const FrameHook reset(FramePhase::Reset, [] {
    isLoading = false;
    currentLevelName.clear();
    beforeLevelName.clear();
});

/// The scene's name in the bundle: the last part of the path, without an extension.
string NameOf(const string& path) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so a bare name stays whole. The
    // folders go first because a bundle's folder has a dot of its own:
    // "scenes/home/homescene.cask/HomeScene" becomes "HomeScene", in which the next line finds no
    // dot and cuts nothing.
    const string name = path.substr(path.rfind('/') + 1);
    return name.substr(0, name.rfind('.'));
}

void LoadLevel(const string& path, bool isAdditive, Action<> onLoaded) {
    isLoading = true;
    // Before the first single load the current scene is the one the engine had active as this load began.
    const auto onSuccess = [=, engineScene = Scenes::ActiveName()] {
        if (!isAdditive) {
            // Has to run before the current name is overwritten. Starting in engine scene A,
            // loading B records A as the one before, and loading C after that records B.
            beforeLevelName = currentLevelName.empty() ? engineScene : currentLevelName;
            currentLevelName = NameOf(path);
        }
        // Still loading while the callback runs.
        if (onLoaded) onLoaded();
        isLoading = false;
    };
    // The failure handler leaves the names alone, so after a failed load the current scene is
    // still the one from before the attempt.
    AssetBundleAccesor::LoadLevel(path, isAdditive, onSuccess, {},
                                  [] { LocalErrorDialogScene::OpenDownloadError(); });
}

} // namespace

namespace SceneName {

const List<string>& NameList() {
    // Keeps the order of EnumValues, because EntryOf uses a value's position there as the index
    // into this list and into PathList.
    static const List<string> names =
        Select(EnumValues<SceneType>(), [](SceneType scene) { return string(EnumName(scene)); });
    return names;
}

const List<string>& PathList() {
    static const List<string> paths = Select(EnumValues<SceneType>(), [](SceneType scene) {
        const string name(EnumName(scene));
        const SceneGroup* const group = GroupOf(scene);
        if (!group || group->folder.empty()) return name;
        // Only the bundle's part is lower-cased. The last part keeps the scene's own spelling,
        // since NameOf takes the current name from it and Reload compares against it.
        return fmt::format("scenes/{}/{}{}/{}", group->folder, ToLower(name),
                           AssetBundleConst::ASSETBUNDLE_EXTENSION, name);
    });
    return paths;
}

namespace {
/// The entry of `list` for `scene`; empty for a value that is no scene.
string EntryOf(const List<string>& list, SceneType scene) {
    const List<SceneType>& values = EnumValues<SceneType>();
    // Needs the values in ascending order. With values 1, 3 and 5, looking up 3 gives index 1,
    // while 4 lands on 5 and is turned away by the comparison below; the end test comes first
    // because the end cannot be dereferenced.
    const auto found = std::ranges::lower_bound(values, scene);
    return found == values.end() || *found != scene ? string() : list[found - values.begin()];
}
} // namespace

string ToName(SceneType scene) {
    return EntryOf(NameList(), scene);
}

string ToPath(SceneType scene) {
    return EntryOf(PathList(), scene);
}

} // namespace SceneName

bool LevelLoader::IsLoading() {
    return isLoading;
}

const string& LevelLoader::CurrentLevelName() {
    return currentLevelName.empty() ? Scenes::ActiveName() : currentLevelName;
}

const string& LevelLoader::BeforeLevelName() {
    return beforeLevelName;
}

void LevelLoader::SetBeforeLevelName(string name) {
    beforeLevelName = std::move(name);
}

void LevelLoader::Load(const string& path, Action<> onLoaded) {
    LoadLevel(path, false, std::move(onLoaded));
}

void LevelLoader::LoadAdditive(const string& path, Action<> onLoaded) {
    LoadLevel(path, true, std::move(onLoaded));
}

// Finds the path again from the name, as only the name is remembered; the first path that ends
// with it is loaded. When none does, nothing is loaded and the callback does not run. After a
// successful reload the scene before is the reloaded scene itself.
void LevelLoader::Reload(Action<> onLoaded) {
    const string& current = CurrentLevelName();
    for (const string& path : SceneName::PathList())
        if (path.ends_with(current)) return Load(path, std::move(onLoaded));
}

namespace SceneTypeExt {

void Load(SceneType scene, Action<> onCompleted) {
    LevelLoader::Load(SceneName::ToPath(scene), std::move(onCompleted));
}

void Load(SceneType scene, bool isFade, Action<> onCompleted) {
    isFade ? LoadWithFade(scene, std::move(onCompleted)) : Load(scene, std::move(onCompleted));
}

void LoadWithFade(SceneType scene, Action<> onCompleted) {
    // The scene and the callback are captured by copy, so the load does not depend on this call's
    // arguments still existing when the fade calls back.
    FadeManager::FadeOut([=] { Load(scene, onCompleted); });
}

void LoadWithFadeIgnoreTimeScale(SceneType scene, Action<> onCompleted) {
    FadeManager::FadeOutIgnoreTimeScale([=] { Load(scene, onCompleted); });
}

void LoadAdditive(SceneType scene, Action<> onCompleted) {
    LevelLoader::LoadAdditive(SceneName::ToPath(scene), std::move(onCompleted));
}

void LoadAdditiveWithFade(SceneType scene, Action<> onCompleted) {
    FadeManager::FadeOut([=] { LoadAdditive(scene, onCompleted); });
}

void LoadAdditiveIfNotExist(SceneType scene, Action<> onCompleted) {
    Scenes::Find(EnumName(scene)) ? onCompleted() : LoadAdditive(scene, std::move(onCompleted));
}

void Unload(SceneType scene) {
    // Leaves LevelLoader's current and previous names as they are.
    Scenes::Unload(EnumName(scene));
}

void LoadTitle() {
    Load(SceneType::TitleScene);
}

} // namespace SceneTypeExt
} // namespace kelm
