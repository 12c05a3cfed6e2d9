#pragma once

#include "base/ref.h"
#include "content/bundles/asset_bundle_accesor.h"

/// Loads one asset by its key, wherever it lives: `Loader::Load<Texture>(this, key, onLoaded)`. A result
/// comes in a later frame, a key that does not exist fails at once, and an `owner` that is gone by then is
/// not called. `Load` and `LoadWithoutWarning` hand the caller an empty result on any failure, an asset of
/// another type included; `LoadWithDownloadErrorDialog` opens the download error dialog instead and never
/// calls the caller with nothing.
namespace kelm::Loader {

/// The one place that asks the bundle accessor. A failure runs `onFailure`, if given, and then hands
/// `onLoaded` an empty result.
void LoadImpl(const string& key, AssetKind kind, Action<Ptr<Object>> onLoaded, Action<> onFailure);
/// Opens the download error dialog, which leads to the title; the key is not used.
void OnFailureWithDownloadErrorDialog(const string& key);

/// `onLoaded` as `LoadImpl` calls it: the asset seen as a `T`, and only while `owner`, if given, is alive.
template <class T>
Action<Ptr<Object>> Deliver(const optional<Ref<Object>>& owner, Action<Ptr<T>> onLoaded) {
    return [owner, onLoaded](const Ptr<Object>& asset) {
        if (!owner || *owner) onLoaded(asset.template As<T>());
    };
}

template <class T>
void Load(const string& key, Action<Ptr<T>> onLoaded) {
    LoadImpl(key, AssetKind::Of<T>(), Deliver<T>(std::nullopt, onLoaded), [] {});
}
template <class T>
void Load(const Ref<Object>& owner, const string& key, Action<Ptr<T>> onLoaded) {
    LoadImpl(key, AssetKind::Of<T>(), Deliver<T>(owner, onLoaded), [] {});
}

template <class T>
void LoadWithoutWarning(const string& key, Action<Ptr<T>> onLoaded) {
    LoadImpl(key, AssetKind::Of<T>(), Deliver<T>(std::nullopt, onLoaded), {});
}
template <class T>
void LoadWithoutWarning(const Ref<Object>& owner, const string& key, Action<Ptr<T>> onLoaded) {
    LoadImpl(key, AssetKind::Of<T>(), Deliver<T>(owner, onLoaded), {});
}
/// The caller is handed the same results either way.
template <class T>
void Load(const string& key, bool isWarning, Action<Ptr<T>> onLoaded) {
    isWarning ? Load<T>(key, onLoaded) : LoadWithoutWarning<T>(key, onLoaded);
}

namespace detail {
/// A failed load opens the dialog even when `owner` is gone; an empty result reaches nobody once it is.
template <class T>
void LoadWithDownloadErrorDialog(const optional<Ref<Object>>& owner, const string& key,
                                 Action<Ptr<T>> onLoaded) {
    const Action<> onFailure = [key] { OnFailureWithDownloadErrorDialog(key); };
    const Action<Ptr<T>> whenLoaded = [owner, onFailure, onLoaded](const Ptr<T>& asset) {
        if (owner && !*owner) return;
        asset ? onLoaded(asset) : onFailure();
    };
    // A failure reaches the dialog twice, once itself and once with the empty result; it shows once.
    LoadImpl(key, AssetKind::Of<T>(), Deliver<T>(std::nullopt, whenLoaded), onFailure);
}
} // namespace detail

template <class T>
void LoadWithDownloadErrorDialog(const string& key, Action<Ptr<T>> onLoaded) {
    detail::LoadWithDownloadErrorDialog<T>(std::nullopt, key, onLoaded);
}
template <class T>
void LoadWithDownloadErrorDialog(const Ref<Object>& owner, const string& key, Action<Ptr<T>> onLoaded) {
    detail::LoadWithDownloadErrorDialog<T>(owner, key, onLoaded);
}

} // namespace kelm::Loader
