#pragma once

#include "base/enum.h"
#include "content/bundles/bundle_catalogue.h"
#include "content/content_lists.h"
#include "core/format.h"
#include "platform/assets/assets.h"
#include "platform/assets/bundle.h"

#include <map>

namespace kelm {

/// How much the debug tools ask the bundle access to trace: nothing, each bundle that finishes loading, or
/// also each asset asked for. The trace points themselves write nothing.
KELM_ENUM(AssetBundleLogType, None, Default, Detail);

/// The one way to the content bundles. It advances by itself once a frame, and shows nothing to the player.
///
/// A call that has no failure callback hands its success callback an empty result instead. When one fetch
/// fails for good, its callers hear of it, and every other pending load is dropped without a call.
class FileAccessEngine;
class SceneLoad;

namespace AssetBundleAccesor {

using OnBundle = Action<Ptr<AssetBundleData>>;

/// The manifest of the bundles, each one's version and dependencies, with the bundle that holds it.
class ManifestData {
public:
    /// The manifest's file in its bundle.
    static constexpr string_view MANIFEST_ASSET_NAME = AssetBundleConst::mAssetBundleManifestFileName;

    /// Keeps the bundle and reads the manifest from it. Without a bundle, or from one that holds no readable
    /// manifest, the manifest stays absent.
    void SetManifest(Ptr<Bundle> bundle);
    /// Both the manifest and its bundle are there.
    bool IsEnable() const { return mManifestAssetBundle && mManifest; }
    const optional<BundleManifest>& Manifest() const { return mManifest; }
    /// Every dependency, direct and indirect, each after those that it needs. The first answer for a name is
    /// kept; without a manifest there is none, and nothing is kept.
    const List<string>& GetDependencies(string_view assetBundleName);
    /// All zeros while there is no manifest, and for a bundle that it does not list.
    string GetHash(string_view assetBundleName) const;
    /// The names of every bundle of the manifest, taken from it once.
    const List<string>& AllAssetBundle();
    /// Forgets the bundle, the manifest and what was taken from them.
    void Init();

private:
    Ptr<Bundle> mManifestAssetBundle;
    optional<BundleManifest> mManifest;
    List<string> mAllAssetBundleList;
    std::map<string, List<string>, std::less<>> mDependencies;
};

/// Builds the catalogue from the packed bundle list. False for an empty list, which leaves the catalogue as
/// it was, and for a damaged or hostile one, which keeps the rows read before the damage.
bool CreateSettingData(const Bytes& bytes);

/// Makes sure that the accessor is advanced once a frame and cleared with the game. Every call that loads
/// calls it first.
void Startup();

/// The next of the four workers, in turn, whatever their queues hold: so up to four fetches run at once.
FileAccessEngine& Engine();

/// `Clear`, then reads the bundle list and the manifest below `basePath`.
void Init(const string& basePath, Action<> onCompleted, Action<> onFailure);
/// Unloads and forgets everything. Pending loads are dropped without a callback.
void Clear();
/// Stops every fetch and drops pending and deferred loads without a callback; the catalogue stays.
void Cancel();
/// A fetch failed for good, and its caller has heard of it: `Cancel`, so every other pending and deferred
/// load is dropped without a callback.
void OnError(const string& message);
/// `Clear`, and deletes every cached bundle.
void CleanCache(Action<> onCompleted = {});

/// The bundle list has been read.
bool IsCreated();
bool IsLoadedManifest();
/// A bundle that the cache lacks is being fetched: for the connecting indicator.
bool IsDownloading();
int LoadedCount();
const string& BasePath();

/// The address of the bundle list below the base path.
string SettingFilePath();
/// The catalogue's bundles, one per bundle name in the order in which the list first names them.
const List<Ptr<AssetBundleData>>& AssetBundleDataList();
/// The catalogue's assets, one per row of the list, in its order.
const List<InAssetData>& InAssetDataList();
/// The bundles listed in the card group whose names carry a card id, in the order of the list.
const List<Ptr<AssetBundleData>>& CardAssetBundleList();
/// These two ignore case, and are null for what is not listed.
Ptr<AssetBundleData> GetAssetBundleData(string_view assetBundleName);
const InAssetData* GetInAssetData(string_view assetName);
/// The bundles that hold any of the keys, each once, in the order of the list.
List<string> ConvertToAssetBundleName(const List<string>& assetList);
/// The bundles of the unload group, named exactly, that are not loading.
List<string> GetAssetBundleListForUnloadGroup(string_view groupName);

/// For this run only; `Clear` keeps it.
AssetBundleLogType ABLogType();
void SetABLogType(AssetBundleLogType type);
/// Whether the log type asks for lines of `logType`: it is not `None`, and at least `logType`.
bool IsLog(AssetBundleLogType logType);
/// The bundle access's own trace points. They write nothing: a failure that matters reaches its caller, and
/// `IsLog` only tells the debug tools what the log type asks for.
void Log(const string& message);
void LogDetail(const string& message);
void Warning(const string& message);
void WarningDetail(const string& message);
void Log(AssetBundleLogType logType, const string& message);
void Warning(AssetBundleLogType logType, const string& message);
/// The format is filled only while `IsLog` of the type holds.
template <class... Args>
void Log(AssetBundleLogType logType, string_view format, const Args&... args) {
    if (IsLog(logType)) Log(logType, Format(format, args...));
}
template <class... Args>
void Warning(AssetBundleLogType logType, string_view format, const Args&... args) {
    if (IsLog(logType)) Warning(logType, Format(format, args...));
}
template <class... Args>
void LogDetail(AssetBundleLogType logType, string_view format, const Args&... args) {
    if (IsLog(logType)) LogDetail(Format(format, args...));
}
template <class... Args>
void WarningDetail(AssetBundleLogType logType, string_view format, const Args&... args) {
    if (IsLog(logType)) WarningDetail(Format(format, args...));
}

string GetHash(string_view bundleName);
/// Whether the device's bundle cache holds the listed version, by the manifest's hash.
bool IsCaching(string_view bundleName);

/// Waits for the bundle list. A loaded or unlisted bundle is reported inside the call.
void Load(const string& bundleName, OnBundle onLoaded, Action<> onFailure = {},
          Action<float> onProgress = {});
/// Waits for the manifest, then loads the dependencies one after another, and the bundle. `depth` counts how
/// deep the caller is in the dependencies, from 0, and is one more once they are there; the manifest gives
/// them flat, so it serves nothing further.
void LoadDependencies(const string& bundleName, int depth, OnBundle onLoaded, Action<> onFailure = {});
/// Brings one bundle, without its dependencies, into the cache. With `isUnload` it does not stay loaded.
void Download(const string& bundleName, bool isUnload, Action<> onCompleted, Action<> onFailure = {},
              Action<float> onProgress = {});

/// Loads an asset with its bundle, and reports it in a later frame: empty if it is damaged or of another
/// kind. A key that the catalogue lacks, also before the list is read, fails within the call.
void LoadAsset(const string& key, AssetKind kind, Action<Ptr<Object>> onLoaded, Action<> onFailure = {});
/// Loads an asset of what ships inside the application, by its key as it stands, and
/// reports it in a later frame as `LoadAsset` does; one that is not there fails within the call.
void LoadBuiltIn(const string& key, AssetKind kind, Action<Ptr<Object>> onLoaded, Action<> onFailure);

/// Loads a scene by its path: a scene that ships inside the application by its name, any other as its
/// bundle's name, "/" and its own name, with that bundle and those it needs. `onActivated` is handed an
/// action, and the scene is held back until that is called; `onCompleted` follows once the scene is active.
void LoadLevel(const string& scenePath, bool isAdditive, Action<> onCompleted,
               Action<Action<>> onActivated = {}, Action<> onFailure = {});

/// Waits for `operation` once a frame, and then calls `onCompleted`. The operation is held back from
/// activating and `onActivated` is handed the action that lets it go on, so that the caller can choose the
/// moment (after a fade, say); without `onActivated` it goes on at once. Without an operation nothing is
/// called.
void LoadAsyncOperation(Ptr<SceneLoad> operation, Action<> onCompleted, Action<Action<>> onActivated = {});

/// A bundle that is still loading is not affected.
void Unload(string_view bundleName, Action<> onCompleted = {});
void UnloadForGroup(string_view groupName, Action<> onCompleted = {});
/// Unloads the bundles of all cards but those of the main deck.
void UnloadForCard(Action<> onCompleted = {});

} // namespace AssetBundleAccesor

namespace AssetBundleDataClassExt {
inline bool IsCaching(const AssetBundleData& data) {
    return AssetBundleAccesor::IsCaching(data.AssetBundleName);
}
inline bool IsNotCaching(const AssetBundleData& data) {
    return !IsCaching(data);
}
/// Those of `list` whose download group is `type`.
List<Ptr<AssetBundleData>> FindAllAtDLGroup(const List<Ptr<AssetBundleData>>& list,
                                            AssetBundleDownloadGroup type);
/// Those of the whole catalogue whose download group is `type`.
List<Ptr<AssetBundleData>> ToDataList(AssetBundleDownloadGroup type);
/// Into the cache, without keeping it loaded.
void Download(const AssetBundleData& data, Action<> onCompleted, Action<> onError = {},
              Action<float> onProgress = {});
void Unload(const AssetBundleData& data, Action<> onCompleted = {});
} // namespace AssetBundleDataClassExt

namespace AssetBundleUnloadGroupExt {
void UnloadAll(AssetBundleUnloadGroup group);
} // namespace AssetBundleUnloadGroupExt

/// Collects asset keys, to unload their bundles in one go.
class AssetBundleUnloader {
public:
    AssetBundleUnloader() = default;
    /// The name, that of its owner, is not kept.
    explicit AssetBundleUnloader(string_view) {}

    void Add(string key) { m_assetList.push_back(std::move(key)); }
    void AddRange(const List<string>& keys) {
        m_assetList.insert(m_assetList.end(), keys.begin(), keys.end());
    }
    int GetAssetCount() const { return m_assetList.Count(); }
    /// A copy.
    List<string> GetAssets() const { return m_assetList; }
    /// Also empties the list.
    void Unload(Action<> onCompleted = {});

private:
    List<string> m_assetList;
};

} // namespace kelm
