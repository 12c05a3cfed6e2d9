#pragma once

#include "base/list.h"
#include "base/ptr.h"
#include "core/enums/asset_bundle_group.h"

#include <unordered_map>

namespace kelm {

class Bundle;

/// One bundle of the catalogue.
struct AssetBundleData {
    string AssetBundleName;
    string DlGroup;     ///< An `AssetBundleDownloadGroup` in lower case.
    string UnloadGroup; ///< An `AssetBundleUnloadGroup` in lower case.
    string AccessUrl;
    u32 FileSize = 0;
    u32 Param = 0;           ///< The card id of a card's bundle, otherwise 0.
    Ptr<Bundle> AssetBundle; ///< Set, and mounted in `Assets`, while it is loaded.
    bool IsLoading = false;
    int HoldCount = 0;            ///< Assets taken from it that have not reached their callers yet.
    bool IsUnloadWaiting = false; ///< An unload asked for while it was held.

    bool IsDone() const { return bool(AssetBundle); }
    bool IsIn(AssetBundleDownloadGroup group) const;
    /// Assets that were taken from it stay valid. While it is held, it waits for the last `Release`:
    /// an asset on its way to its caller may still need other files of the bundle.
    void Unload();
    void Hold() { ++HoldCount; }
    void Release();
    /// Somebody wants it loaded again: an unload that waits for a release is dropped.
    void KeepLoaded() { IsUnloadWaiting = false; }
};

/// One asset of the catalogue.
struct InAssetData {
    string AssetBundleName;
    string AssetPath; ///< Its key in `Assets`.
    string Key;       ///< What the game asks for.
};

/// Every bundle and asset that the game may download. Names and keys are looked up ignoring case, and the
/// first one listed wins.
class BundleCatalogue {
public:
    /// What is taken out of a card bundle's name to leave its card id.
    static constexpr string_view CARD_REGEX = "[^0-9]";

    BundleCatalogue() = default;
    /// Reads the packed bundle list. Throws when it is damaged, or names a bundle outside `basePath`.
    BundleCatalogue(const Bytes& packedList, string_view basePath);

    const List<Ptr<AssetBundleData>>& Bundles() const { return m_bundles; }
    /// In the order of the list.
    const List<InAssetData>& Assets() const { return m_assets; }
    /// These two are null for what is not listed.
    Ptr<AssetBundleData> FindBundle(string_view name) const;
    const InAssetData* FindAsset(string_view key) const;
    /// The bundles that hold any of the keys, once each, in the order of the list.
    List<string> BundlesOf(const List<string>& keys) const;

private:
    List<Ptr<AssetBundleData>> m_bundles;
    List<InAssetData> m_assets;
    std::unordered_map<string, size_t> m_bundleIndex, m_assetIndex; ///< By lower-case name and key.
};

} // namespace kelm
