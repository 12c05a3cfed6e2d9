#include "content/bundles/loader.h"

#include "content/content_events.h"

namespace kelm {

void Loader::LoadImpl(const string& key, AssetKind kind, Action<Ptr<Object>> onLoaded, Action<> onFailure) {
    const Action<> fail = [onLoaded, onFailure] {
        if (onFailure) onFailure();
        onLoaded(nullptr);
    };
    // What the bundle list does not name ships inside the application, or is nowhere.
    if (AssetBundleAccesor::GetInAssetData(key))
        return AssetBundleAccesor::LoadAsset(key, kind, onLoaded, fail);
    AssetBundleAccesor::LoadBuiltIn(key, kind, onLoaded, fail);
}

void Loader::OnFailureWithDownloadErrorDialog(const string&) {
    ContentEvents::DownloadFailed();
}

} // namespace kelm
