#pragma once

#include "content/bundles/loader.h"
#include "content/content_events.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

#include <map>

namespace kelm {

/// The base of a singleton `Self` that loads a list of `LoadAssetType` assets side by side, keeps something
/// made from each, and unloads their bundles when it is destroyed. `Managed` is a `Ptr` or a `Ref`.
template <class Self, class LoadAssetType, class Managed>
class LoaderManager : public Component {
public:
    static Ref<Self> Instance() { return m_instance; }

    /// Appends to what `Load` loads.
    void SetLoadList(const List<string>& keys) { m_unloader.AddRange(keys); }

    /// An asset that cannot be loaded opens the download error dialog, and the load never completes. With
    /// nothing listed `onCompleted` comes within the call, before `OnCompleted`; otherwise after it, at the
    /// first frame that finds every asset in.
    virtual void Load(Action<> onCompleted) { StartRoutine(LoadRoutine(std::move(onCompleted))); }

    /// Bound to this manager's scene object: a result that arrives once it is gone is dropped.
    void LoadAsset(const string& key, Action<> onLoaded) {
        Loader::Load<LoadAssetType>(GetSceneObject(), key,
                                    Weak(this, [=, this](const Ptr<LoadAssetType>& asset) {
                                        if (!asset) return ContentEvents::DownloadFailed();
                                        if (!m_assetList.contains(key))
                                            m_assetList.emplace(key, OnLoadedAsset(asset));
                                        onLoaded();
                                    }));
    }

    /// Empty for a key that is not loaded.
    Managed GetAsset(string_view key) const {
        const auto found = m_assetList.find(key);
        return found == m_assetList.end() ? Managed() : found->second;
    }

    /// Also empties the load list.
    virtual void UnloadAssetBundle(Action<> onCompleted = {}) { m_unloader.Unload(onCompleted); }

protected:
    /// What to keep for an asset; once for each key.
    virtual Managed OnLoadedAsset(const Ptr<LoadAssetType>& asset) = 0;
    /// All assets are in.
    virtual void OnCompleted() {}

    // Overrides of these two call them.
    void OnCreate() override { m_instance = static_cast<Self*>(this); }
    void OnDestroy() override {
        if (m_instance == static_cast<Self*>(this)) m_instance = nullptr;
        m_assetList.clear();
        m_unloader.Unload();
    }

    std::map<string, Managed, std::less<>> m_assetList;

private:
    Routine LoadRoutine(Action<> onCompleted) {
        m_assetList.clear();
        const int count = m_unloader.GetAssetCount();
        if (count == 0) {
            onCompleted();
            OnCompleted();
            co_return;
        }
        const auto created = New<int>(0);
        for (const string& key : m_unloader.GetAssets()) LoadAsset(key, [created] { ++*created; });
        while (*created < count) co_await Wait::NextFrame();
        OnCompleted();
        onCompleted();
    }

    static inline Ref<Self> m_instance;
    AssetBundleUnloader m_unloader;
};

} // namespace kelm
