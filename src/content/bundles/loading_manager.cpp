#include "content/bundles/loading_manager.h"

#include "content/bundles/asset_bundle_accesor.h"
#include "content/content_events.h"
#include "content/content_lists.h"
#include "core/scene/only_one_in_scene.h"
#include "core/settings/config_manager.h"
#include "core/task.h"
#include "platform/scene/component.h"
#include "platform/scene/frame.h"

namespace kelm {

/// The root of the persistent scene that the boot looks for; loading itself needs no object.
class LoaderScene : public Component, public OnlyOneInSceneAttribute {
    void OnCreate() override { DontDestroyOnLoad(); }
};
KELM_COMPONENT(LoaderScene)

namespace LoadingManager {
namespace {

bool g_isInit = false;
List<Action<>> g_onCompletedInitalized;
List<Action<>> g_onFailureInitalized;
List<string> g_loadAssetBundles;
bool g_isInitialingVersion = false;
string g_assetBundleBasePath;

const FrameHook clearOnReset(FramePhase::Reset, [] { Clear(); });

void RunAll(List<Action<>>& steps) {
    for (const Action<>& step : std::exchange(steps, {})) step();
}

} // namespace

void CallOrAdd(Action<> onCompleted, Action<> onFailure) {
    if (!std::exchange(g_isInit, true)) Init();
    if (AssetBundleAccesor::IsCreated()) {
        if (onCompleted) onCompleted();
        return;
    }
    g_onCompletedInitalized.push_back([onCompleted] {
        if (onCompleted) onCompleted();
    });
    g_onFailureInitalized.push_back([onFailure] {
        if (onFailure) onFailure();
    });
}

void Init() {
    // Each outcome answers its own queue only. A failure with nobody queued at all says so itself.
    InitVersion([] { RunAll(g_onCompletedInitalized); },
                [] {
                    if (g_onFailureInitalized.empty()) return ContentEvents::OpenDownloadError();
                    RunAll(g_onFailureInitalized);
                });
}

void InitVersion(Action<> onCompleted, Action<> onFailure) {
    SetupServerUrl();
    g_isInitialingVersion = true;
    AssetBundleAccesor::Init(
        g_assetBundleBasePath,
        [onCompleted] {
            if (onCompleted) onCompleted();
            g_isInitialingVersion = false;
        },
        // A list or manifest that fails may be reported twice: the caller hears of it once.
        [onFailure, isReported = New<bool>(false)] {
            if (std::exchange(*isReported, true)) return;
            onFailure ? onFailure() : ContentEvents::OpenDownloadError();
            g_isInitialingVersion = false;
        });
}

void SetupServerUrl() {
    g_assetBundleBasePath = AssetBundleConst::GetAssetBundleServerPath(ConfigManager::AssetBundleURL());
}

void SetupLocalUrl() {
    g_assetBundleBasePath = AssetBundleConst::GetAssetBundleLocalPath();
}

const string& AssetBundleBasePath() {
    return g_assetBundleBasePath;
}

bool IsInitialingVersion() {
    return g_isInitialingVersion;
}

void DownloadStart(const List<string>& bundleNames, bool isUnload, Action<> onCompleted) {
    g_loadAssetBundles = bundleNames;
    const auto download = [isUnload](const string& name, Action<> next) {
        AssetBundleAccesor::Download(name, isUnload, next, ContentEvents::OpenDownloadError);
    };
    MultiTask::Play(bundleNames, download, onCompleted);
}

void UnLoadAllAssetBundle() {
    for (const string& name : std::exchange(g_loadAssetBundles, {})) AssetBundleAccesor::Unload(name);
}

void Clear() {
    g_isInit = false;
    g_onCompletedInitalized.clear();
    g_onFailureInitalized.clear();
    g_loadAssetBundles.clear();
    g_isInitialingVersion = false;
}

} // namespace LoadingManager
} // namespace kelm
