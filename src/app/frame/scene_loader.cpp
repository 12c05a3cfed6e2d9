/*
 * Loads and unloads scenes by the name of their `SceneType`, if asked after covering the screen,
 * and remembers the current and the previous level. Every load that is really made ends up in
 * `LoadLevel`, which keeps `loading` set until the load succeeds or fails. The variants with a
 * fade only cover the screen; nothing here uncovers it again.
 */
#include "app/frame/scene_loader.h"

#include "app/frame/busy_flag.h"
#include "app/frame/errors/local_error_dialog_scene.h"
#include "app/frame/fade_manager.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "platform/scene/scenes.h"

namespace kelm {

namespace {

BusyFlag loading;
bool hasFailed = false;
string currentLevelName;
string beforeLevelName;

void LoadLevel(SceneType scene, bool isAdditive, Action<> onLoaded) {
    const string name(EnumName(scene));
    const Action<> settle = loading.Until();
    const auto onSuccess = [=] {
        // Only a full load moves the names on: with A current, loading B makes B current and A the
        // one before. An additive load leaves both.
        if (!isAdditive) beforeLevelName = std::exchange(currentLevelName, name);
        hasFailed = false;
        settle();
        onLoaded();
    };
    const auto onFailure = [settle] {
        // `onLoaded` is not called after a failure, and `IsLoading` stays true until a later load
        // succeeds.
        hasFailed = true;
        settle();
        LocalErrorDialogScene::OpenDownloadError();
    };
    // The first load has no recorded level to leave, so the active scene's name stands in and can
    // become the one before.
    if (currentLevelName.empty()) currentLevelName = Scenes::ActiveName();
    AssetBundleAccesor::LoadLevel(name, isAdditive, onSuccess, {}, onFailure);
}

} // namespace

bool LevelLoader::IsLoading() {
    return loading.IsSet() || hasFailed;
}

const string& LevelLoader::CurrentLevelName() {
    return currentLevelName.empty() ? Scenes::ActiveName() : currentLevelName;
}

const string& LevelLoader::BeforeLevelName() {
    return beforeLevelName;
}

namespace SceneTypeExt {

void Load(SceneType scene, Action<> onCompleted) {
    LoadLevel(scene, false, std::move(onCompleted));
}

void Load(SceneType scene, bool isFade, Action<> onCompleted) {
    FadeManager::TryFadeOut(isFade, [=] { Load(scene, onCompleted); });
}

void LoadWithFade(SceneType scene, Action<> onCompleted) {
    Load(scene, true, std::move(onCompleted));
}

void LoadWithFadeIgnoreTimeScale(SceneType scene, Action<> onCompleted) {
    FadeManager::FadeOutIgnoreTimeScale([=] { Load(scene, onCompleted); });
}

void LoadAdditive(SceneType scene, Action<> onCompleted) {
    LoadLevel(scene, true, std::move(onCompleted));
}

void LoadAdditiveWithFade(SceneType scene, Action<> onCompleted) {
    FadeManager::FadeOut([=] { LoadAdditive(scene, onCompleted); });
}

void LoadAdditiveIfNotExist(SceneType scene, Action<> onCompleted) {
    // A scene that is already there completes within this call, without touching the busy flag.
    Scenes::Find(EnumName(scene)) ? onCompleted() : LoadAdditive(scene, std::move(onCompleted));
}

void Unload(SceneType scene) {
    Scenes::Unload(EnumName(scene));
}

void LoadTitle() {
    Load(SceneType::TitleScene);
}

} // namespace SceneTypeExt
} // namespace kelm
