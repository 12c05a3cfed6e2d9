#include "content/bundles/asset_bundle_accesor.h"

#include "base/log.h"
#include "content/bundles/file_access_engine.h"
#include "content/content_lists.h"
#include "content/downloads/file_download.h"
#include "core/enums/scene_groups.h"
#include "core/json.h"
#include "core/packer.h"
#include "core/parse.h"
#include "core/strings.h"
#include "core/task.h"
#include "core/www_extensions.h"
#include "platform/scene/component.h"
#include "platform/scene/frame.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"

#include <algorithm>
#include <array>
#include <map>
#include <ranges>
#include <regex>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace kelm::AssetBundleAccesor {
namespace {

constexpr int FILE_ENGINE_NUM = 4;
constexpr int mEngineCount = FILE_ENGINE_NUM;

struct Caller {
    OnBundle OnLoaded;
    Action<> OnFailure;

    void Fail() const { OnFailure ? OnFailure() : OnLoaded(nullptr); }
};

/// One bundle being loaded, with everyone who asked for it meanwhile. Unlike a plain join of the success
/// callbacks, each caller keeps its own failure report, so that nobody waits for ever on a failed fetch.
struct DownLoadInfo {
    Ptr<AssetBundleData> Data;
    List<Caller> Callers;

    const string& Path() const { return Data->AssetBundleName; }
    int CallCount() const { return Callers.Count(); }
    bool IsExist(string_view assetBundleName) const { return EqualsIgnoreCase(Path(), assetBundleName); }
    /// Gives everyone waiting the loaded record, or without one their own failure report.
    void Call(const Ptr<AssetBundleData>& asset) const;
};

/// All that `Clear` forgets. A callback that clears replaces it, so whoever calls one holds on to the old.
struct State {
    string BasePath;
    // The catalogue, as the last bundle list names it. Names and keys are looked up ignoring case, and the
    // first one listed wins.
    /// One per bundle, in the order in which the list first names them.
    List<Ptr<AssetBundleData>> mAssetBundleDataList;
    /// One per row of the list, in its order.
    List<InAssetData> mInAssetDataList;
    /// The bundles listed in the card group whose names carry a card id, in the order of the list.
    List<Ptr<AssetBundleData>> mCardAssetBundleList;
    /// The bundles of each unload group, named exactly, in the order of the list.
    std::map<string, List<Ptr<AssetBundleData>>, std::less<>> mUnloadGroupTable;
    std::unordered_map<string, size_t> m_bundleIndex, m_assetIndex; ///< By name and key, case folded.
    std::set<string, std::less<>> m_names;                          ///< As spelled.

    /// The list of this start has been read, by the first step of `Init`.
    bool IsCreated = false;
    /// Fails the second step of `Init` while it fetches the manifest, should another fetch's final failure
    /// drop that with the rest: else the start would never be answered.
    Action<> mOnManifestDropped;
    ManifestData mManifestData;
    /// Fetches the bundle list alone, and is the only worker advanced until that has been read.
    FileAccessEngine mSettingFileEngine;
    /// The pool, empty until `Init` fills it.
    List<Ptr<FileAccessEngine>> mEngineList;
    int mUseEngineIndex = 0;
    /// Bundles on their way that were not in the device's cache when their load began.
    List<string> mDownloadingList;
    List<DownLoadInfo> mDonwLoadList;
    /// The loaded bundles, as their callers spelled them.
    List<string> mLoadedList;
    /// Calls that came before the list or the manifest, each repeating itself.
    std::deque<Action<>> mLoadQueue;
    /// Bundles that assets on their way to their callers came from, with how many are on their way: building
    /// what arrives (a model, say) may read more of them. An unload asked for meanwhile waits for the last.
    std::unordered_map<Ptr<AssetBundleData>, int> Holds;
    std::unordered_set<Ptr<AssetBundleData>> UnloadWaiting;

    FileAccessEngine& Engine() {
        FileAccessEngine& engine = *mEngineList.at(size_t(mUseEngineIndex));
        mUseEngineIndex = (mUseEngineIndex + 1) % mEngineCount;
        return engine;
    }
};

Ptr<State> g_state = New<State>();

/// The card id of a card bundle's name: every ".cask" taken out, then every character that `CARD_REGEX`
/// matches, and the digits left read in order; 0 when there are none or they do not fit.
u32 CardIdOf(string bundleName) {
    const string_view extension = AssetBundleConst::ASSETBUNDLE_EXTENSION;
    for (size_t at; (at = bundleName.find(extension)) != string::npos;)
        bundleName.erase(at, extension.size());
    static const std::regex notADigit{string(CARD_REGEX)};
    return ParseOr<u32>(std::regex_replace(bundleName, notADigit, ""));
}

/// Names and keys compare ignoring case in every script, not only in the Latin letters: by their capitals,
/// one code point at a time, so that a sign that only lowers to a letter (the Kelvin sign) stays apart.
string FoldCase(string_view text) {
    return ToUpperInAnyScript(text);
}

/// Whether a bundle listed with this unload group belongs to one: not blank, and not "none".
bool IsUnloadGroup(string_view groupName) {
    return !IsNullOrWhiteSpace(groupName) && groupName != "none";
}

/// Adds the rows of the packed bundle list, one after another. Throws when it is damaged, or names a bundle
/// outside the base path; the rows read until then stay.
void ReadSettingData(State& state, const Bytes& packedList) {
    const auto list = JsonManager::FromJson<JsonAssetBundleSettingLineData>(Packer::UnpackText(packedList));
    if (!list.Rows) Throw(ErrorKind::InvalidData, "it has no rows");

    const string cardGroup = AssetBundleUnloadGroup_Extensions::ToLower(AssetBundleUnloadGroup::CARD);
    for (const AssetBundleSettingLineData& row : *list.Rows) {
        const string& name = row.mAssetBundleName;
        if (name.find('\0') != string::npos) Throw(ErrorKind::InvalidData, "\"{}\" is no bundle name", name);
        if (!state.m_names.contains(name)) {
            // A name that leads out of the base, or is an address of its own, fails here.
            string address = JoinAddress(state.BasePath, name);
            state.m_names.insert(name);
            const string& group = row.mUnloadGroupName;
            const auto data = New<AssetBundleData>(AssetBundleData{
                name, row.mDLGroupName, group, std::move(address), row.mFileSize, nullptr, false, 0});
            state.m_bundleIndex.emplace(FoldCase(name), state.mAssetBundleDataList.size());
            state.mAssetBundleDataList.push_back(data);
            if (IsUnloadGroup(group)) state.mUnloadGroupTable[group].push_back(data);
            if (group == cardGroup && (data->Param = CardIdOf(name)) != 0)
                state.mCardAssetBundleList.push_back(data);
        }
        state.m_assetIndex.emplace(FoldCase(row.mKey), state.mInAssetDataList.size());
        state.mInAssetDataList.push_back({name, row.mAssetPath, row.mKey});
    }
}

/// Forgets every row: the card bundles, each unload group's bundles and then the groups, every record, with
/// `isUnloaded` unloaded together with its objects, and then the assets.
void ClearSettingData(State& state, bool isUnloaded) {
    state.mCardAssetBundleList.clear();
    for (auto& [group, bundles] : state.mUnloadGroupTable) bundles.clear();
    state.mUnloadGroupTable.clear();
    if (isUnloaded)
        for (const Ptr<AssetBundleData>& data : state.mAssetBundleDataList) data->Unload(true);
    state.mAssetBundleDataList.clear();
    state.m_names.clear();
    state.m_bundleIndex.clear();
    state.mInAssetDataList.clear();
    state.m_assetIndex.clear();
}

const List<Ptr<AssetBundleData>>& BundlesOfUnloadGroup(string_view groupName) {
    static const List<Ptr<AssetBundleData>> none;
    const auto found = g_state->mUnloadGroupTable.find(groupName);
    return found == g_state->mUnloadGroupTable.end() ? none : found->second;
}

void Update();

/// The accessor's one instance, on a scene object of its own that outlives every scene change: it takes the
/// per-frame call and runs the waiting routines.
class AssetBundleAccesorComponent final : public Component {
    void OnUpdate() override { Update(); }
};

Ref<AssetBundleAccesorComponent> mInstance;

/// On the instance, so that a routine ends with it.
void StartRoutine(Routine routine) {
    Startup();
    mInstance->StartRoutine(std::move(routine));
}

void Update() {
    const Ptr<State> state = g_state;
    if (!state->IsCreated) return state->mSettingFileEngine.Update();
    if (!state->mLoadQueue.empty()) {
        const Action<> repeat = state->mLoadQueue.front();
        state->mLoadQueue.pop_front();
        repeat();
    }
    // A callback inside a worker's turn may clear the pool or start again: the workers of this turn are held
    // until it ends, without an allocation each frame.
    std::array<Ptr<FileAccessEngine>, mEngineCount> engines{};
    std::ranges::copy(state->mEngineList | std::views::take(mEngineCount), engines.begin());
    for (const Ptr<FileAccessEngine>& engine : engines)
        if (engine) engine->Update();
}

void DownLoadInfo::Call(const Ptr<AssetBundleData>& asset) const {
    for (const Caller& caller : Callers)
        Guarded("bundle load", [&] { asset ? caller.OnLoaded(asset) : caller.Fail(); });
}

AssetBundleLogType g_logType = AssetBundleLogType::None;

/// The end of one `Load` call's fetch, with its bundle or none. `own` is that call's caller, who hears of a
/// failure also when no load of the bundle is pending any more.
void FinishLoad(const Ptr<AssetBundleData>& data, const string& bundleName, const Ptr<Bundle>& bundle,
                const Caller& own) {
    if (bundle) data->AssetBundle = bundle;
    List<string>& loaded = g_state->mLoadedList;
    if (bundle && std::ranges::find(loaded, bundleName) == loaded.end()) loaded.push_back(bundleName);
    const bool isDownload = std::erase(g_state->mDownloadingList, bundleName) > 0;
    optional<DownLoadInfo> done;
    if (const auto load = std::ranges::find(g_state->mDonwLoadList, data, &DownLoadInfo::Data);
        load != g_state->mDonwLoadList.end()) {
        done = std::move(*load);
        g_state->mDonwLoadList.erase(load);
    }
    if (!bundle) std::erase(loaded, bundleName);
    data->IsLoading = false;
    Log(AssetBundleLogType::Default, "bundle {0} {1} ({2}, {3} waiting)", data->AssetBundleName,
        bundle ? "loaded" : "failed", isDownload ? "downloaded" : "cached", done ? done->CallCount() : 0);
    if (bundle)
        Assets::Mount(bundle);
    else
        data->Unload(true);
    if (done)
        done->Call(bundle ? data : nullptr);
    else if (!bundle)
        own.Fail();
}

void LoadSettingText(Action<> next, Action<> onFailure) {
    const string address = SettingFilePath();
    const auto onLoaded = [=](const WebRequest& list) {
        if (!CreateSettingData(list.Body())) {
            onFailure();
            return false;
        }
        g_state->IsCreated = true;
        next();
        return true;
    };
    g_state->mSettingFileEngine.StartLoadingText(address, onLoaded, onFailure);
}

void LoadSingleManifest(Action<> next, Action<> onFailure) {
    const string address = JoinAddress(BasePath(), AssetBundleConst::GetPlatformFolderForAssetBundles());
    g_state->mOnManifestDropped = onFailure;
    const auto onFailed = [onFailure] {
        g_state->mOnManifestDropped = {};
        onFailure();
    };
    const auto onLoaded = [=](const Ptr<Bundle>& bundle) {
        g_state->mOnManifestDropped = {};
        g_state->mManifestData.SetManifest(bundle);
        g_state->mManifestData.IsEnable() ? next() : onFailure();
    };
    Engine().StartLoadingManifest(address, onLoaded, onFailed);
}

void Release(State& state, const Ptr<AssetBundleData>& data) {
    const auto held = state.Holds.find(data);
    if (held == state.Holds.end() || --held->second > 0) return;
    state.Holds.erase(held);
    if (state.UnloadWaiting.erase(data) > 0) data->Unload(false);
}

Routine CallNextFrame(Action<> action) {
    co_await Wait::NextFrame();
    action();
}

/// Decodes now, since the bundle may be unloaded by the next frame.
void Deliver(const string& key, AssetKind kind, Action<Ptr<Object>> onLoaded) {
    Ptr<Object> asset;
    Guarded(
        "asset load", [&] { asset = Assets::Load(key, *kind.Type, kind.Decode); }, LogLevel::Warning);
    StartRoutine(CallNextFrame([=] { onLoaded(asset); }));
}

/// Ends its step once the scene is active. A scene whose layout fails to build ends in `onFailure` instead,
/// when there is one, and is otherwise logged as an error by the load.
void StartScene(const string& name, bool isAdditive, Action<> next, Action<Action<>> onActivated,
                Action<> onFailure) {
    const Ptr<SceneLoad> load =
        Scenes::Load(name, isAdditive ? SceneLoadMode::Additive : SceneLoadMode::Single);
    if (onFailure) {
        load->onFailed = [onFailure](const string& why) {
            kelm::Log::Warning("{}", why);
            onFailure();
        };
    }
    LoadAsyncOperation(
        load,
        [load, next] {
            if (load->Failure().empty()) next();
        },
        onActivated);
}

Routine WaitForOperation(Ptr<SceneLoad> operation, Action<> onCompleted, Action<Action<>> onActivated) {
    operation->Hold();
    onActivated([operation] { operation->Release(); });
    while (!operation->IsDone()) co_await Wait::NextFrame();
    if (onCompleted) onCompleted();
}

/// A fresh pool of workers, each of whose final failures stops all work.
void MakeEngines() {
    g_state->mEngineList.clear();
    for (int i = 0; i < mEngineCount; ++i) {
        const Ptr<FileAccessEngine> engine = New<FileAccessEngine>();
        engine->mOnError = [](const string& message) { OnError(message); };
        g_state->mEngineList.push_back(engine);
    }
}

} // namespace

KELM_COMPONENT(AssetBundleAccesorComponent)

FileAccessEngine& Engine() {
    return g_state->Engine();
}

void Startup() {
    static const FrameHook clearOnReset(FramePhase::Reset, [] { Clear(); });
    if (mInstance) return;
    const Ref<SceneObject> object = SceneObject::Create("AssetBundleManager");
    object->DontDestroyOnLoad();
    mInstance = object->AddComponent<AssetBundleAccesorComponent>();
}

void Init(const string& basePath, Action<> onCompleted, Action<> onFailure) {
    Startup();
    Clear();
    MakeEngines();
    g_state->BasePath = basePath;
    g_state->IsCreated = false;
    g_state->mUseEngineIndex = 0;

    // A worker's final failure reaches both the step's handler and its failure callback, so the caller may
    // hear of one failure twice.
    const Action<> onStepFailure = [onFailure] {
        if (onFailure) onFailure();
    };
    SingleTaskWithLog task;
    task.Add("LoadSettingText", [onStepFailure](Action<> next) { LoadSettingText(next, onStepFailure); });
    task.Add("LoadSingleManifest",
             [onStepFailure](Action<> next) { LoadSingleManifest(next, onStepFailure); });
    task.Play("AssetBundleAccesor.Init", onCompleted);
}

/// Stops all work without a word to those who wait. A dropped bundle stays marked as loading.
void Cancel() {
    g_state->mOnManifestDropped = {};
    g_state->mDownloadingList.clear();
    g_state->mDonwLoadList.clear();
    g_state->mLoadQueue.clear();
    for (const Ptr<FileAccessEngine>& engine : g_state->mEngineList) engine->Dispose();
}

void OnError(const string&) {
    const Action<> onManifestDropped = g_state->mOnManifestDropped;
    Cancel();
    if (onManifestDropped) onManifestDropped();
}

void Clear() {
    // The catalogue first, its records unloaded with their objects, and the loaded names; then the work.
    ClearSettingData(*g_state, true);
    g_state->mLoadedList.clear();
    Cancel();
    g_state->mManifestData.Init();
    for (const Ptr<FileAccessEngine>& engine : g_state->mEngineList) engine->Dispose();
    g_state->mEngineList.clear();
    g_state->mSettingFileEngine.Dispose();
    g_state->IsCreated = false;
    // The base path outlasts a clear: the list's address is still known until the next start.
    const Ptr<State> fresh = New<State>();
    fresh->BasePath = g_state->BasePath;
    g_state = fresh;
}

void CleanCache(Action<> onCompleted) {
    Clear();
    DeviceBundleCache().Clear();
    onCompleted();
}

bool IsCreated() {
    return g_state->IsCreated;
}

bool IsLoadedManifest() {
    return g_state->mManifestData.IsEnable();
}

bool IsDownloading() {
    return !g_state->mDownloadingList.empty();
}

int LoadedCount() {
    return g_state->mLoadedList.Count();
}

bool CreateSettingData(const Bytes& bytes) {
    if (bytes.empty()) return false;
    // The catalogue is emptied first; a damaged list keeps the rows read before the damage.
    const Ptr<State> state = g_state;
    ClearSettingData(*state, false);
    const auto read = [&] { ReadSettingData(*state, bytes); };
    return Guarded(SettingFilePath(), read, LogLevel::Warning);
}

void ManifestData::SetManifest(Ptr<Bundle> bundle) {
    mManifest.reset();
    mManifestAssetBundle = std::move(bundle);
    if (!mManifestAssetBundle) return;
    const auto read = [&] {
        mManifest = BundleManifest::Parse(AsText(mManifestAssetBundle->Read(MANIFEST_ASSET_NAME)));
    };
    Guarded("the bundle manifest", read, LogLevel::Warning);
}

const List<string>& ManifestData::GetDependencies(string_view assetBundleName) {
    static const List<string> none;
    auto found = mDependencies.find(assetBundleName);
    if (found != mDependencies.end()) return found->second;
    if (!mManifest) return none;
    return mDependencies.emplace(string(assetBundleName), mManifest->AllDependencies(assetBundleName))
        .first->second;
}

string ManifestData::GetHash(string_view assetBundleName) const {
    static const BundleManifest empty;
    return (mManifest ? *mManifest : empty).HashOf(assetBundleName);
}

const List<string>& ManifestData::AllAssetBundle() {
    if (mAllAssetBundleList.empty() && mManifest)
        for (const auto& [name, entry] : mManifest->Bundles) mAllAssetBundleList.push_back(name);
    return mAllAssetBundleList;
}

void ManifestData::Init() {
    // The manifest's bundle is only read, never mounted: forgetting it unloads it with all it held.
    mManifestAssetBundle = nullptr;
    mManifest.reset();
    mAllAssetBundleList.clear();
    mDependencies.clear();
}

const string& BasePath() {
    return g_state->BasePath;
}

const List<InAssetData>& InAssetDataList() {
    return g_state->mInAssetDataList;
}

const List<Ptr<AssetBundleData>>& CardAssetBundleList() {
    return g_state->mCardAssetBundleList;
}

string SettingFilePath() {
    return JoinAddress(BasePath(), ASSETBUNDLE_VERSION_FILENAME);
}

const List<Ptr<AssetBundleData>>& AssetBundleDataList() {
    return g_state->mAssetBundleDataList;
}

Ptr<AssetBundleData> GetAssetBundleData(string_view assetBundleName) {
    const auto found = g_state->m_bundleIndex.find(FoldCase(assetBundleName));
    return found == g_state->m_bundleIndex.end() ? nullptr : g_state->mAssetBundleDataList[found->second];
}

const InAssetData* GetInAssetData(string_view assetName) {
    const auto found = g_state->m_assetIndex.find(FoldCase(assetName));
    return found == g_state->m_assetIndex.end() ? nullptr : &g_state->mInAssetDataList[found->second];
}

List<string> ConvertToAssetBundleName(const List<string>& assetList) {
    List<string> folded;
    for (const string& key : assetList) folded.push_back(FoldCase(key));
    List<string> names;
    for (const InAssetData& asset : g_state->mInAssetDataList) {
        const bool isAsked = std::ranges::find(folded, FoldCase(asset.Key)) != folded.end();
        if (isAsked && std::ranges::find(names, asset.AssetBundleName) == names.end())
            names.push_back(asset.AssetBundleName);
    }
    return names;
}

List<string> GetAssetBundleListForUnloadGroup(string_view groupName) {
    List<string> names;
    for (const Ptr<AssetBundleData>& data : BundlesOfUnloadGroup(groupName))
        if (!data->IsLoading) names.push_back(data->AssetBundleName);
    return names;
}

string GetHash(string_view bundleName) {
    return g_state->mManifestData.GetHash(bundleName);
}

bool IsCaching(string_view bundleName) {
    const Ptr<AssetBundleData> data = GetAssetBundleData(bundleName);
    return data && DeviceBundleCache().Contains(data->AccessUrl, GetHash(bundleName));
}

void Load(const string& bundleName, OnBundle onLoaded, Action<> onFailure, Action<float> onProgress) {
    Startup();
    if (!IsCreated())
        return g_state->mLoadQueue.push_back([=] { Load(bundleName, onLoaded, onFailure, onProgress); });
    const Ptr<AssetBundleData> data = GetAssetBundleData(bundleName);
    const Caller caller{onLoaded, onFailure};
    if (!data) return caller.Fail();
    if (data->IsDone()) {
        // Wanted again: an unload that waits for its assets to arrive is dropped, and the bundle, which the
        // unload has taken off the loaded list already, goes back on it.
        List<string>& loaded = g_state->mLoadedList;
        if (g_state->UnloadWaiting.erase(data) > 0 && std::ranges::find(loaded, bundleName) == loaded.end())
            loaded.push_back(bundleName);
        return onLoaded(data);
    }
    const auto pending = std::ranges::find_if(
        g_state->mDonwLoadList, [&](const DownLoadInfo& load) { return load.IsExist(bundleName); });
    if (pending != g_state->mDonwLoadList.end()) return pending->Callers.push_back(caller);

    data->IsLoading = true;
    if (!IsCaching(bundleName)) g_state->mDownloadingList.push_back(bundleName);
    g_state->mDonwLoadList.push_back({data, {caller}});
    // A worker may report one failure twice, and a later load of the bundle may be pending by then: only the
    // first failure of this call counts.
    const Ptr<bool> isFailed = New<bool>(false);
    const Action<> onFailed = [data, bundleName, isFailed, caller] {
        if (!std::exchange(*isFailed, true)) FinishLoad(data, bundleName, nullptr, caller);
    };
    const auto onCompleted = [data, bundleName, onFailed, caller](const WebRequest& www) {
        const Ptr<Bundle> bundle =
            www.IsDone() && WWWExtensions::IsNotError(&www) ? www.AssetBundle() : nullptr;
        bundle ? FinishLoad(data, bundleName, bundle, caller) : onFailed();
    };
    Engine().StartLoadingAssetBundle(data->AccessUrl, GetHash(bundleName), onCompleted, onFailed, onProgress);
}

void LoadDependencies(const string& bundleName, int depth, OnBundle onLoaded, Action<> onFailure) {
    Startup();
    if (!IsCreated() || !IsLoadedManifest())
        return g_state->mLoadQueue.push_back(
            [=] { LoadDependencies(bundleName, depth, onLoaded, onFailure); });

    const List<string>& dependencies = g_state->mManifestData.GetDependencies(bundleName);
    // Without dependencies a failure reaches `onLoaded` as no record.
    if (dependencies.empty()) return Load(bundleName, onLoaded);
    ++depth;
    // Each step ends on whatever record it gets; a failure that `onFailure` hears stops the chain.
    const auto loadOne = [onFailure](const string& name, Action<> next) {
        Load(
            name, [next](const Ptr<AssetBundleData>&) { next(); }, onFailure);
    };
    SingleTask::Play(dependencies, loadOne, [=] { Load(bundleName, onLoaded, onFailure); });
}

void Download(const string& bundleName, bool isUnload, Action<> onCompleted, Action<> onFailure,
              Action<float> onProgress) {
    Startup();
    // Objects already taken from the bundle stay valid when it is unloaded again.
    const auto onLoaded = [=](const Ptr<AssetBundleData>& data) {
        if (!data) {
            if (onFailure) onFailure();
            return;
        }
        if (isUnload) Unload(bundleName);
        if (onCompleted) onCompleted();
    };
    Load(bundleName, onLoaded, onFailure, onProgress);
}

AssetBundleLogType ABLogType() {
    return g_logType;
}

void SetABLogType(AssetBundleLogType type) {
    g_logType = type;
}

bool IsLog(AssetBundleLogType logType) {
    return g_logType != AssetBundleLogType::None && g_logType >= logType;
}

void Log(AssetBundleLogType, const string&) {}

void Warning(AssetBundleLogType, const string&) {}

void Log(const string& message) {
    Log(AssetBundleLogType::Default, message);
}

void LogDetail(const string& message) {
    Log(AssetBundleLogType::Detail, message);
}

void Warning(const string& message) {
    Warning(AssetBundleLogType::Default, message);
}

void WarningDetail(const string& message) {
    Warning(AssetBundleLogType::Detail, message);
}

void LoadAsyncOperation(Ptr<SceneLoad> operation, Action<> onCompleted, Action<Action<>> onActivated) {
    Startup();
    if (!operation) return;
    if (!onActivated) onActivated = [](const Action<>& activate) { activate(); };
    StartRoutine(WaitForOperation(operation, onCompleted, onActivated));
}

void LoadAsset(const string& key, AssetKind kind, Action<Ptr<Object>> onLoaded, Action<> onFailure) {
    Startup();
    const auto fail = [onLoaded, onFailure] { onFailure ? onFailure() : onLoaded(nullptr); };
    const InAssetData* row = GetInAssetData(key);
    Log(AssetBundleLogType::Detail, "asset {0} from {1}", key, row ? row->AssetBundleName : "no bundle");
    if (!row) return fail();

    const auto deliver = [=, path = row->AssetPath](const Ptr<AssetBundleData>& data) {
        if (!data) return fail();
        // Building what arrives (a model, say) may read more of the bundle and of those it needs (its
        // materials, say), which somebody else may want unloaded before then: they are all held.
        List<Ptr<AssetBundleData>> held{data};
        for (const string& name : g_state->mManifestData.GetDependencies(data->AssetBundleName))
            if (const Ptr<AssetBundleData> needed = GetAssetBundleData(name)) held.push_back(needed);
        for (const Ptr<AssetBundleData>& bundle : held) ++g_state->Holds[bundle];
        const auto release = [held, state = g_state] {
            for (const Ptr<AssetBundleData>& bundle : held) Release(*state, bundle);
        };
        // Decoded now, from this bundle, since it may be unloaded by the next frame.
        const Ptr<AssetBundleRequest> request = data->LoadAsset(path, kind);
        StartRoutine(CallNextFrame([=] {
            try {
                onLoaded(request ? request->Asset<Object>() : nullptr);
            } catch (...) {
                release();
                throw;
            }
            release();
        }));
    };
    // Without a failure callback of the caller's, a dependency that fails is passed over as the chain's own
    // steps are, and only the asset's own bundle failing reaches `onLoaded` as nothing.
    LoadDependencies(row->AssetBundleName, 0, deliver, onFailure);
}

void LoadBuiltIn(const string& key, AssetKind kind, Action<Ptr<Object>> onLoaded, Action<> onFailure) {
    Startup();
    if (Assets::Exists(key)) return Deliver(key, kind, onLoaded);
    if (onFailure) onFailure();
}

void LoadLevel(const string& scenePath, bool isAdditive, Action<> onCompleted, Action<Action<>> onActivated,
               Action<> onFailure) {
    Startup();
    const size_t slash = scenePath.rfind('/');
    const string bundleName = slash == string::npos ? string() : scenePath.substr(0, slash);
    const string name = scenePath.substr(slash + 1);
    SingleTask task;
    const List<string>& inBuild = SceneName::ScenesInBuild();
    if (std::ranges::find(inBuild, scenePath) == inBuild.end())
        task.Add([bundleName, onFailure](Action<> next) {
            LoadDependencies(
                bundleName, 0, [next](const Ptr<AssetBundleData>&) { next(); }, onFailure);
        });
    task.Add([name, onFailure](Action<> next) {
        if (!Scenes::CanLoad(name) && onFailure) return onFailure();
        next();
    });
    task.Add([=](Action<> next) { StartScene(name, isAdditive, next, onActivated, onFailure); });
    task.Play(onCompleted);
}

void Unload(string_view bundleName, Action<> onCompleted) {
    if (const Ptr<AssetBundleData> data = GetAssetBundleData(bundleName)) {
        if (g_state->Holds.contains(data))
            g_state->UnloadWaiting.insert(data);
        else
            data->Unload(false);
        std::erase(g_state->mLoadedList, bundleName);
    }
    onCompleted();
}

void UnloadForGroup(string_view groupName, Action<> onCompleted) {
    for (const Ptr<AssetBundleData>& data : BundlesOfUnloadGroup(groupName)) Unload(data->AssetBundleName);
    onCompleted();
}

} // namespace kelm::AssetBundleAccesor

namespace kelm {

List<Ptr<AssetBundleData>> AssetBundleDataClassExt::FindAllAtDLGroup(const List<Ptr<AssetBundleData>>& list,
                                                                     AssetBundleDownloadGroup type) {
    List<Ptr<AssetBundleData>> found;
    for (const Ptr<AssetBundleData>& data : list)
        if (data->IsIn(type)) found.push_back(data);
    return found;
}

List<Ptr<AssetBundleData>> AssetBundleDataClassExt::ToDataList(AssetBundleDownloadGroup type) {
    return FindAllAtDLGroup(AssetBundleAccesor::AssetBundleDataList(), type);
}

void AssetBundleDataClassExt::Download(const AssetBundleData& data, Action<> onCompleted, Action<> onError,
                                       Action<float> onProgress) {
    AssetBundleAccesor::Download(data.AssetBundleName, true, std::move(onCompleted), std::move(onError),
                                 std::move(onProgress));
}

void AssetBundleDataClassExt::Unload(const AssetBundleData& data, Action<> onCompleted) {
    AssetBundleAccesor::Unload(data.AssetBundleName, std::move(onCompleted));
}

void AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup group) {
    AssetBundleAccesor::UnloadForGroup(AssetBundleUnloadGroup_Extensions::ToLower(group));
}

void AssetBundleUnloader::Unload(Action<> onCompleted) {
    for (const string& name : AssetBundleAccesor::ConvertToAssetBundleName(std::exchange(m_assetList, {})))
        AssetBundleAccesor::Unload(name);
    onCompleted();
}

} // namespace kelm
