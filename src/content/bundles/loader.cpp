#include "content/bundles/loader.h"

#include "content/content_events.h"

namespace kelm {

void Loader::LoadImpl(const string& key, AssetKind kind, Action<Ptr<Object>> onLoaded, Action<> onFailure) {
    AssetBundleAccesor::LoadAsset(key, kind, onLoaded, [onLoaded, onFailure] {
        if (onFailure) onFailure();
        onLoaded(nullptr);
    });
}

void Loader::OnFailureWithDownloadErrorDialog(const string&) {
    ContentEvents::DownloadFailed();
}

} // namespace kelm
