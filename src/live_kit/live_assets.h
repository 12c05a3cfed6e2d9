#pragma once

#include "content/bundles/loader.h"
#include "core/dictionary.h"

namespace kelm {
namespace live {

/// Keeps the assets that a live asks for again and again, so that a repeat is answered at once. The live
/// screens' own loader, in front of the application's.
template <class T>
class Loader : public Object {
public:
    /// Gives an empty result for a failed load, and remembers nothing of it.
    void Load(const string& key, Action<Ptr<T>> onLoaded) {
        if (const Ptr<T> kept = GetOrDefault(m_list, key)) return onLoaded(kept);
        const Action<Ptr<T>> keep =
            Weak(this, [this, key](const Ptr<T>& asset) { m_list.emplace(key, asset); });
        kelm::Loader::Load<T>(key, [keep, onLoaded](const Ptr<T>& asset) {
            if (asset) keep(asset);
            onLoaded(asset);
        });
    }

    /// The same, but `onLoaded` is called only while `context` still exists.
    void Load(const Ref<Object>& context, const string& key, Action<Ptr<T>> onLoaded) {
        Load(key, [context, onLoaded](const Ptr<T>& asset) {
            if (context) onLoaded(asset);
        });
    }

    /// Empty while it is not kept.
    Ptr<T> Find(const string& key) const { return GetOrDefault(m_list, key); }

    /// Forgets the assets without releasing them.
    void Clear() { m_list.clear(); }

private:
    Dictionary<string, Ptr<T>> m_list;
};

} // namespace live

namespace LiveUtils {

/// For a live screen that closes.
inline void UnloadUIAssetBundle() {
    using enum AssetBundleUnloadGroup;
    for (const auto group :
         {LIVE_EFFECT, LIVE_IDOL_FACE, LIVE_CALL_INFO, TEXTURE_LIVE, ENGINE_ANIMATION_LIVE})
        AssetBundleUnloadGroupExt::UnloadAll(group);
}

} // namespace LiveUtils
} // namespace kelm
