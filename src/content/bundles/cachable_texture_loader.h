#pragma once

#include "platform/scene/component.h"

#include <map>

namespace kelm {

class Texture;

/// A screen's own cache of the pictures that it loads.
class CachableTextureLoader : public Component {
public:
    /// A cached picture is handed back at once. Any other, or an empty result, comes later: if `context` is
    /// still there then, and `condition` is empty or holds.
    void Load(const Ref<Object>& context, const string& path, Func<bool()> condition,
              Action<Ptr<Texture>> onLoaded);
    void Dispose() { m_list.clear(); }

private:
    std::map<string, Ptr<Texture>> m_list;
};

namespace CachableTextureLoaderExt {
/// Does nothing, and does not call back, when the loader is gone.
inline void LoadIfNotNull(const Ref<CachableTextureLoader>& loader, const Ref<Object>& context,
                          const string& path, Func<bool()> condition, Action<Ptr<Texture>> onLoaded) {
    if (loader) loader->Load(context, path, std::move(condition), std::move(onLoaded));
}
} // namespace CachableTextureLoaderExt

} // namespace kelm
