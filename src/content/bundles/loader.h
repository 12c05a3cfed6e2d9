#pragma once

#include "base/ref.h"
#include "content/bundles/asset_bundle_accesor.h"

/// Loads one asset by its key, wherever it lives: `Loader::Load<Texture>(this, key, onLoaded)`. A result
/// comes in a later frame, a key that does not exist fails at once, and an `owner` that is gone by then is
/// not called.
namespace kelm::Loader {

enum class OnFailure {
    Warn,   ///< Logs a warning, and hands the caller an empty result.
    Silent, ///< Hands the caller an empty result.
    Dialog, ///< Opens the download error dialog, even if the owner is gone; the caller is not called.
};

void LoadImpl(const string& key, AssetKind kind, OnFailure onFailure, Action<Ptr<Object>> onLoaded);

template <class T>
void LoadAs(OnFailure onFailure, const optional<Ref<Object>>& owner, const string& key,
            Action<Ptr<T>> onLoaded) {
    LoadImpl(key, AssetKind::Of<T>(), onFailure, [owner, onLoaded](const Ptr<Object>& asset) {
        if (!owner || *owner) onLoaded(asset.template As<T>());
    });
}

template <class T>
void Load(const string& key, Action<Ptr<T>> onLoaded) {
    LoadAs<T>(OnFailure::Warn, std::nullopt, key, onLoaded);
}
template <class T>
void Load(const Ref<Object>& owner, const string& key, Action<Ptr<T>> onLoaded) {
    LoadAs<T>(OnFailure::Warn, owner, key, onLoaded);
}

template <class T>
void LoadWithoutWarning(const string& key, Action<Ptr<T>> onLoaded) {
    LoadAs<T>(OnFailure::Silent, std::nullopt, key, onLoaded);
}
/// Either way the caller is handed an empty result on a failure; `isWarning` only logs it.
template <class T>
void Load(const string& key, bool isWarning, Action<Ptr<T>> onLoaded) {
    LoadAs<T>(isWarning ? OnFailure::Warn : OnFailure::Silent, std::nullopt, key, onLoaded);
}
template <class T>
void LoadWithoutWarning(const Ref<Object>& owner, const string& key, Action<Ptr<T>> onLoaded) {
    LoadAs<T>(OnFailure::Silent, owner, key, onLoaded);
}

template <class T>
void LoadWithDownloadErrorDialog(const string& key, Action<Ptr<T>> onLoaded) {
    LoadAs<T>(OnFailure::Dialog, std::nullopt, key, onLoaded);
}
template <class T>
void LoadWithDownloadErrorDialog(const Ref<Object>& owner, const string& key, Action<Ptr<T>> onLoaded) {
    LoadAs<T>(OnFailure::Dialog, owner, key, onLoaded);
}

} // namespace kelm::Loader
