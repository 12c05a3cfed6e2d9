#include "content/content_lists.h"
#include "platform/device/folders.h"

namespace kelm::AssetBundleConst {

string GetPlatformFolderForAssetBundles() {
    return string(PLATFORM_FOLDER);
}

string GetAssetBundleServerPath(string_view url) {
    return fmt::format("{}{}/{}", url, OUTPUT_PATH, GetPlatformFolderForAssetBundles());
}

string GetAssetBundleLocalPath() {
    return fmt::format("{}/{}/{}", Folders::Content().string(), OUTPUT_PATH,
                       GetPlatformFolderForAssetBundles());
}

} // namespace kelm::AssetBundleConst
