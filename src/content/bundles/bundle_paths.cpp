#include "content/content_lists.h"
#include "platform/device/folders.h"

namespace kelm::AssetBundleConst {

string GetPlatformFolderForAssetBundles() {
    return string(mPlatformFolderWindows);
}

string GetAssetBundleServerPath(string_view url) {
    return fmt::format("{}{}/{}", url, mAssetBundleOutputPath, GetPlatformFolderForAssetBundles());
}

string GetAssetBundleLocalPath() {
    return fmt::format("{}/{}/{}", Folders::Content().string(), mAssetBundleOutputPath,
                       GetPlatformFolderForAssetBundles());
}

} // namespace kelm::AssetBundleConst
