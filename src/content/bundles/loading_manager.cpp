#include "content/bundles/loading_manager.h"

#include "content/bundles/loader.h"
#include "content/content_events.h"
#include "content/content_lists.h"
#include "core/settings/config_manager.h"
#include "core/task.h"
#include "master/master_manager.h"
#include "platform/scene/component.h"
#include "platform/scene/frame.h"

namespace kelm {

/// The root of the persistent scene that the boot looks for; loading itself needs no object.
class LoaderScene : public Component {
    void OnCreate() override { DontDestroyOnLoad(); }
};
KELM_COMPONENT(LoaderScene)

namespace LoadingManager {
namespace {

struct Waiter {
    Action<> OnCompleted, OnFailure;
};

List<Waiter> g_waiters;
List<string> g_lastDownload;
bool g_isInitialingVersion = false;
string g_assetBundleBasePath;

const FrameHook clearOnReset(FramePhase::Reset, [] { Clear(); });

void Answer(Action<> Waiter::*callback) {
    g_isInitialingVersion = false;
    for (const Waiter& waiter : std::exchange(g_waiters, {})) (waiter.*callback)();
}

void Enqueue(Action<> onCompleted, Action<> onFailure) {
    g_waiters.push_back({onCompleted, onFailure ? onFailure : ContentEvents::OpenDownloadError});
}

void LoadTable(const string& key, Action<string_view> onLoaded) {
    Loader::LoadWithDownloadErrorDialog<TextAsset>(
        key, [onLoaded](const Ptr<TextAsset>& csv) { onLoaded(csv->text); });
}

} // namespace

void CallOrAdd(Action<> onCompleted, Action<> onFailure) {
    if (AssetBundleAccesor::IsLoadedManifest())
        onCompleted();
    else if (g_isInitialingVersion)
        Enqueue(onCompleted, onFailure);
    else
        InitVersion(onCompleted, onFailure);
}

void InitVersion(Action<> onCompleted, Action<> onFailure) {
    Enqueue(onCompleted, onFailure);
    g_isInitialingVersion = true;
    SetupServerUrl();
    MasterManager::SetSource(LoadTable);
    AssetBundleAccesor::Init(
        g_assetBundleBasePath, [] { Answer(&Waiter::OnCompleted); }, [] { Answer(&Waiter::OnFailure); });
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
    g_lastDownload = bundleNames;
    const auto download = [isUnload](const string& name, Action<> next) {
        AssetBundleAccesor::Download(name, isUnload, next, ContentEvents::OpenDownloadError);
    };
    MultiTask::Play(bundleNames, download, onCompleted);
}

void UnLoadAllAssetBundle() {
    for (const string& name : std::exchange(g_lastDownload, {})) AssetBundleAccesor::Unload(name);
}

void Clear() {
    g_waiters.clear();
    g_lastDownload.clear();
    g_isInitialingVersion = false;
}

} // namespace LoadingManager
} // namespace kelm
