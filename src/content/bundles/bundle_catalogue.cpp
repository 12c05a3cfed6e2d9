/*
 * Takes assets out of a mounted bundle by decoding them through the shared Assets, with the set
 * bundle pointer as the one sign of being loaded and the frame count as the clock of a request.
 */
#include "content/bundles/bundle_catalogue.h"

#include "base/log.h"
#include "core/json.h"
#include "platform/assets/bundle.h"
#include "platform/scene/time.h"

namespace kelm {

AssetBundleRequest::AssetBundleRequest(Ptr<Object> asset)
    : m_asset(std::move(asset)), m_frame(Time::FrameCount()) {}

bool AssetBundleRequest::IsDone() const {
    return Time::FrameCount() > m_frame;
}

Ptr<AssetBundleRequest> AssetBundleData::LoadAsset(string_view path, AssetKind kind) const {
    return IsDone() ? New<AssetBundleRequest>(LoadAssetSync(path, kind)) : nullptr;
}

Ptr<Object> AssetBundleData::LoadAssetSync(string_view path, AssetKind kind) const {
    Ptr<Object> asset;
    // Contains is asked first, so an asset that the bundle lacks gives null without a decode or a
    // warning.
    if (IsDone() && AssetBundle->Contains(Assets::FileKey(path)))
        Guarded(
            AssetBundleName, [&] { asset = Assets::Load(path, *kind.Type, kind.Decode); }, LogLevel::Warning);
    return asset;
}

string AssetBundleData::ToString() const {
    return JsonManager::ToIndentJson(*this);
}

bool AssetBundleData::IsIn(AssetBundleDownloadGroup group) const {
    return DlGroup == AssetBundleDownloadGroup_Extensions::ToLower(group);
}

void AssetBundleData::Unload(bool) {
    // The pointer is emptied before Unmount runs, so a second call does nothing.
    if (AssetBundle) Assets::Unmount(std::exchange(AssetBundle, {}));
}

} // namespace kelm
