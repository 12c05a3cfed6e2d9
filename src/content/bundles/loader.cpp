#include "content/bundles/loader.h"

#include "base/log.h"
#include "content/content_events.h"

namespace kelm {

void Loader::LoadImpl(const string& key, AssetKind kind, OnFailure onFailure, Action<Ptr<Object>> onLoaded) {
    AssetBundleAccesor::LoadAsset(key, kind, [=](const Ptr<Object>& asset) {
        if (!asset && onFailure != OnFailure::Silent) Log::Warning("Cannot load \"{}\"", key);
        if (!asset && onFailure == OnFailure::Dialog)
            ContentEvents::DownloadFailed();
        else
            onLoaded(asset);
    });
}

} // namespace kelm
