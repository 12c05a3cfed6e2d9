#pragma once

#include "base/list.h"
#include "base/ptr.h"
#include "core/enums/asset_bundle_group.h"
#include "platform/assets/assets.h"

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
/// What is taken out of a card bundle's name to leave its card id.
inline constexpr string_view CARD_REGEX = "[^0-9]";

/// One asset of the catalogue.
struct InAssetData {
    string AssetBundleName;
    string AssetPath; ///< Its key in `Assets`.
    string Key;       ///< What the game asks for.
};
} // namespace AssetBundleAccesor

} // namespace kelm
