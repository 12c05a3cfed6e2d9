#pragma once

#include "platform/assets/assets.h"
#include "platform/scene/scenes.h"

#include <array>

namespace kelm {

/// A load that finishes in a later frame. The platform decodes at once, so the request holds its asset from
/// the start and counts as done from the frame after the one that started it.
class AssetRequest {
public:
    explicit AssetRequest(Ptr<Object> asset);

    bool IsDone() const;
    /// Empty until the request is done, and when nothing of the kind was found.
    Ptr<Object> Asset() const { return IsDone() ? m_asset : nullptr; }

private:
    Ptr<Object> m_asset;
    i64 m_startFrame;
};

/// Assets that need no download.
namespace ResourcesUtils {

/// Empty if there is none, and if the file there does not decode as a `T`: it holds another kind.
template <class T>
Ptr<T> Load(string_view key) {
    try {
        return Assets::Find<T>(key);
    } catch (const Error&) {
        return nullptr;
    }
}
template <class T>
Ptr<T> LoadWithLog(string_view key) {
    return Load<T>(key);
}

/// Always empty: a load by project path exists only in the editor.
template <class T>
Ptr<T> LoadAssetAtPathWithLog(string_view) {
    return nullptr;
}

/// Queues a load, which `UpdateAsyncLoadRequest` completes.
void Enqueue(const Ptr<AssetRequest>& request, Action<> loadComplete);

/// `loadComplete` gets the asset, or empty, in the first `UpdateAsyncLoadRequest` after the load is done. The
/// completion calls whatever it was given, so an empty `loadComplete` is called as an empty `Action` is.
template <class T>
void LoadAsyncWithLog(string_view key, Action<Ptr<T>> loadComplete) {
    const auto request = New<AssetRequest>(Load<T>(key));
    Enqueue(request, [request, loadComplete] { loadComplete(request->Asset().template As<T>()); });
}

/// The scene objects of the loaded scenes, depth first from the oldest root; the inactive ones only when
/// asked for.
inline List<Ref<SceneObject>> SceneObjects(bool includeInactive) {
    List<Ref<SceneObject>> all;
    for (const auto& root : Scenes::Roots())
        root->Search(includeInactive, [&](SceneObject& object) { return all.push_back(&object), false; });
    return all;
}

/// Every scene object, or every component of a class or interface, in the loaded scenes, inactive ones too,
/// depth first from the oldest root.
template <class T>
List<Ref<T>> FindObjectsOfTypeAll() {
    if constexpr (std::same_as<T, SceneObject>) {
        return SceneObjects(true);
    } else {
        return Scenes::FindComponents<T>(true);
    }
}

/// Completes every queued load that is done, the latest started first. Call it once a frame.
void UpdateAsyncLoadRequest();
int PendingLoadCount();

} // namespace ResourcesUtils

/// Loads from one bundle alone, whether or not it is mounted. What the bundle lacks, or cannot decode as the
/// kind asked for, gives empty.
namespace AssetBundleExtensions {

Ptr<Object> LoadAsset(const AssetSource& self, string_view name, Assets::Decoder decode);

template <class T>
Ptr<T> LoadAsset(const AssetSource& self, string_view name) {
    return LoadAsset(self, name, [](const AssetFile& file) -> Ptr<Object> { return T::Decode(file); })
        .template As<T>();
}

/// Every file of the bundle that decodes as a `T`, in key order.
template <class T>
List<Ptr<T>> LoadAllAssets(const AssetSource& self) {
    List<Ptr<T>> assets;
    for (const string& key : self.Keys())
        if (Ptr<T> asset = LoadAsset<T>(self, key)) assets.push_back(std::move(asset));
    return assets;
}

template <class T>
Ptr<AssetRequest> LoadAssetAsync(const AssetSource& self, string_view name) {
    return New<AssetRequest>(LoadAsset<T>(self, name));
}

} // namespace AssetBundleExtensions

namespace AssetBundleRequestExtensions {

inline bool IsNullOrUndone(const Ptr<AssetRequest>& self) {
    return !self || !self->IsDone();
}
inline Ptr<TextAsset> GetTextAsset(const AssetRequest& self) {
    return self.Asset().As<TextAsset>();
}

} // namespace AssetBundleRequestExtensions

namespace DirectoryUtils {

string CurrentDirectory();
/// Creates the folder with its parents and gives its absolute path; nothing when it was there already.
/// Throws if it cannot be made.
optional<string> SafeCreateDirectory(const string& path);

} // namespace DirectoryUtils

namespace PathUtils {

/// The characters that a generated identifier may not hold: the space and ASCII punctuation but "_".
const std::array<string_view, 32>& InvalidVariableStrings();
string RemoveInvalidVariableStrings(string text);
/// What follows the first "Assets/"; empty if there is none.
string RelativeToAssetsPath(string_view path);
/// What follows the first "Resources/", without the extension.
string RelativeToResourcesPath(string_view path);
/// The extension's text goes wherever it occurs: "a.png/b.png" gives "a/b".
string GetPathWithoutExtension(string_view path);
/// Whether the file has a ".meta" file beside it.
bool IsExistMetaFile(const string& path);

} // namespace PathUtils
} // namespace kelm
