#include "app/scene_loader.h"

#include "app/busy_flag.h"
#include "app/errors/local_error_dialog_scene.h"
#include "app/fade_manager.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "core/enums/scene_groups.h"
#include "core/sequence.h"
#include "platform/scene/scenes.h"

namespace kelm {

namespace {

BusyFlag loading;
bool hasFailed = false;
string currentLevelName;
string beforeLevelName;

/// The fade-out before a load is part of the scene change, so that buttons and the back key refuse to start
/// another meanwhile: two changes at once leave a scene that was already gone as the way back.
void FadeOutThen(bool isIgnoreTimeScale, Action<> load) {
    const Action<> loadNow = loading.Until(std::move(load));
    isIgnoreTimeScale ? FadeManager::FadeOutIgnoreTimeScale(loadNow) : FadeManager::FadeOut(loadNow);
}

void LoadLevel(SceneType scene, bool isAdditive, Action<> onLoaded) {
    const string name = SceneName::ToName(scene);
    const Action<> settle = loading.Until();
    const auto onSuccess = [=] {
        if (!isAdditive) beforeLevelName = std::exchange(currentLevelName, name);
        hasFailed = false;
        // Still loading while the callback runs.
        onLoaded();
        settle();
    };
    const auto onFailure = [settle] {
        hasFailed = true;
        settle();
        LocalErrorDialogScene::OpenDownloadError();
    };
    if (currentLevelName.empty()) currentLevelName = Scenes::ActiveName();
    AssetBundleAccesor::LoadLevel(SceneName::ToPath(scene), isAdditive, onSuccess, {}, onFailure);
}

} // namespace

namespace SceneName {

string ToName(SceneType scene) {
    return string(EnumName(scene));
}

string ToPath(SceneType scene) {
    const string name = ToName(scene);
    if (name.empty()) return name;
    const AssetBundleAccesor::InAssetData* const asset =
        AssetBundleAccesor::GetInAssetData(Scenes::LayoutKey(name));
    return asset ? asset->AssetBundleName + "/" + name : name;
}

List<string> NameList() {
    return Select(EnumValues<SceneType>(), ToName);
}

List<string> PathList() {
    return Select(EnumValues<SceneType>(), ToPath);
}

const List<string>& ScenesInBuild() {
    static const List<string> names = [] {
        List<string> names;
        for (const SceneGroup& group : SceneGroups())
            if (group.isInBuild)
                for (const SceneType scene : group.scenes) names.push_back(ToName(scene));
        return names;
    }();
    return names;
}

} // namespace SceneName

bool LevelLoader::IsLoading() {
    return loading.IsSet() || hasFailed;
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

void LevelLoader::Reload(Action<> onLoaded) {
    if (const optional<SceneType> scene = ParseEnum<SceneType>(CurrentLevelName()))
        SceneTypeExt::Load(*scene, std::move(onLoaded));
}

namespace SceneTypeExt {

void Load(SceneType scene, Action<> onCompleted) {
    LoadLevel(scene, false, std::move(onCompleted));
}

void Load(SceneType scene, bool isFade, Action<> onCompleted) {
    isFade ? LoadWithFade(scene, std::move(onCompleted)) : Load(scene, std::move(onCompleted));
}

void LoadWithFade(SceneType scene, Action<> onCompleted) {
    FadeOutThen(false, [=] { Load(scene, onCompleted); });
}

void LoadWithFadeIgnoreTimeScale(SceneType scene, Action<> onCompleted) {
    FadeOutThen(true, [=] { Load(scene, onCompleted); });
}

void FadeOut(Action<> next) {
    FadeOutThen(false, std::move(next));
}

void LoadAdditive(SceneType scene, Action<> onCompleted) {
    LoadLevel(scene, true, std::move(onCompleted));
}

void LoadAdditiveWithFade(SceneType scene, Action<> onCompleted) {
    FadeOutThen(false, [=] { LoadAdditive(scene, onCompleted); });
}

void LoadAdditiveIfNotExist(SceneType scene, Action<> onCompleted) {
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
