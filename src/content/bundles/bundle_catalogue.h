#pragma once

#include "base/list.h"
#include "base/ptr.h"
#include "core/enums/asset_bundle_group.h"
#include "platform/assets/assets.h"

#include <map>
#include <set>
#include <unordered_map>

namespace kelm {

class Bundle;

/// An asset type, for code that is not a template.
struct AssetKind {
    const std::type_info* Type;
    Assets::Decoder Decode;

    template <class T>
    static AssetKind Of() {
        return {&typeid(T), [](const AssetFile& file) -> Ptr<Object> { return T::Decode(file); }};
    }
};

/// An asset asked of a loaded bundle. It is decoded at once, since the bundle may be unloaded by the next
/// frame, and is handed out from the next frame on.
class AssetBundleRequest {
public:
    explicit AssetBundleRequest(Ptr<Object> asset);

    bool IsDone() const;
    /// Empty until it is done, and for an asset that could not be decoded as a `T`.
    template <class T>
    Ptr<T> Asset() const {
        return IsDone() ? m_asset.As<T>() : nullptr;
    }

private:
    Ptr<Object> m_asset;
    i64 m_frame;
};

/// One bundle of the catalogue.
struct AssetBundleData {
    string AssetBundleName;
    string DlGroup;     ///< An `AssetBundleDownloadGroup` in lower case.
    string UnloadGroup; ///< An `AssetBundleUnloadGroup` in lower case.
    string AccessUrl;
    u32 FileSize = 0;
    Ptr<Bundle> AssetBundle; ///< Set, and mounted in `Assets`, while it is loaded.
    bool IsLoading = false;
    u32 Param = 0; ///< The card id of a card's bundle, otherwise 0.

    bool IsDone() const { return bool(AssetBundle); }
    bool IsIn(AssetBundleDownloadGroup group) const;
    /// Unmounts the bundle and forgets it. The objects already taken from it are shared records that their
    /// holders keep, so with `unloadAllLoadedObjects` they are only dropped from the asset cache, as without.
    void Unload(bool unloadAllLoadedObjects);

    /// Null while it is not loaded.
    template <class T>
    Ptr<AssetBundleRequest> LoadAsset(string_view path) const {
        return LoadAsset(path, AssetKind::Of<T>());
    }
    Ptr<AssetBundleRequest> LoadAsset(string_view path, AssetKind kind) const;
    /// Null while it is not loaded, and for an asset that it does not hold or that is damaged.
    template <class T>
    Ptr<T> LoadAssetSync(string_view path) const {
        return LoadAssetSync(path, AssetKind::Of<T>()).template As<T>();
    }
    Ptr<Object> LoadAssetSync(string_view path, AssetKind kind) const;

    /// The listed fields as indented JSON, for the log.
    string ToString() const;

    template <class Sink>
    void DescribeFields(Sink& sink) {
        sink.Add(AssetBundleName, "AssetBundleName", "m_assetBundleName");
        sink.Add(DlGroup, "DlGroup", "m_dlGroup");
        sink.Add(UnloadGroup, "UnloadGroup", "m_unloadGroup");
        sink.Add(AccessUrl, "AccessUrl", "m_accessUrl");
        sink.Add(FileSize, "FileSize", "m_fileSize");
    }
};

namespace AssetBundleAccesor {
/// One asset of the catalogue.
struct InAssetData {
    string AssetBundleName;
    string AssetPath; ///< Its key in `Assets`.
    string Key;       ///< What the game asks for.
};
} // namespace AssetBundleAccesor

/// Every bundle and asset that the game may download. Names and keys are looked up ignoring case, and the
/// first one listed wins. A key answers only as it is listed, a layout's with its ".xml".
class BundleCatalogue {
public:
    /// What is taken out of a card bundle's name to leave its card id.
    static constexpr string_view CARD_REGEX = "[^0-9]";

    BundleCatalogue() = default;
    /// The catalogue of one packed bundle list; throws as `Read` does.
    BundleCatalogue(const Bytes& packedList, string_view basePath) { Read(packedList, basePath); }
    /// Adds the rows of the packed bundle list, one after another. Throws when it is damaged, or names a
    /// bundle outside `basePath`; the rows read until then stay.
    void Read(const Bytes& packedList, string_view basePath);
    /// Forgets every row: the card bundles, each unload group's bundles and then the groups, every record,
    /// unloaded with its objects, and then the assets.
    void Clear();

    const List<Ptr<AssetBundleData>>& Bundles() const { return mAssetBundleDataList; }
    /// In the order of the list.
    const List<AssetBundleAccesor::InAssetData>& Assets() const { return mInAssetDataList; }
    /// The first bundle, and the first row, whose name or key equals the given one ignoring case in any
    /// script; null for what is not listed.
    Ptr<AssetBundleData> GetAssetBundleData(string_view name) const;
    const AssetBundleAccesor::InAssetData* GetInAssetData(string_view key) const;
    /// The bundles that hold any of the keys, once each, in the order of the list.
    List<string> BundlesOf(const List<string>& keys) const;

    /// The bundles listed in the card group whose names carry a card id, in the order of the list.
    const List<Ptr<AssetBundleData>>& CardBundles() const { return mCardAssetBundleList; }
    /// The bundles of an unload group, named exactly, in the order of the list; empty for no group.
    const List<Ptr<AssetBundleData>>& BundlesOfUnloadGroup(string_view groupName) const;
    /// Whether a bundle listed with this unload group belongs to one: not blank, and not "none".
    static bool IsUnloadGroup(string_view groupName);

private:
    /// One per bundle, in the order in which the list first names them.
    List<Ptr<AssetBundleData>> mAssetBundleDataList;
    /// One per row of the list, in its order.
    List<AssetBundleAccesor::InAssetData> mInAssetDataList;
    List<Ptr<AssetBundleData>> mCardAssetBundleList;
    std::map<string, List<Ptr<AssetBundleData>>, std::less<>> mUnloadGroupTable;
    std::unordered_map<string, size_t> m_bundleIndex, m_assetIndex; ///< By name and key, case folded.
    std::set<string, std::less<>> m_names;                          ///< As spelled.
};

} // namespace kelm
