/*
 * Names the bundle folder of a platform and builds the server and local bundle paths that end in
 * it.
 */
#include "content/content_lists.h"
#include "core/kelm_utils.h"
#include "platform/device/folders.h"

namespace kelm::AssetBundleConst {

string GetPlatformFolderForAssetBundles(RuntimePlatform platform) {
    switch (platform) {
    case RuntimePlatform::IPhonePlayer: return string(mPlatformFolderIos);
    case RuntimePlatform::Android: return string(mPlatformFolderAndroid);
    case RuntimePlatform::WebGLPlayer: return "WebGL";
    default: return string(mPlatformFolderWindows);
    }
}

string GetPlatformFolderForAssetBundles() {
    return GetPlatformFolderForAssetBundles(KelmUtils::Platform());
}

string GetAssetBundleServerPath(string_view url) {
    // No slash is added after url, so the caller brings it: u/ with an output path of out gives
    // u/out/WebGL on WebGL.
    return fmt::format("{}{}/{}", url, mAssetBundleOutputPath, GetPlatformFolderForAssetBundles());
}

string GetAssetBundleLocalPath() {
    return fmt::format("{}/{}/{}", Folders::Content().string(), mAssetBundleOutputPath,
                       GetPlatformFolderForAssetBundles());
}

} // namespace kelm::AssetBundleConst
