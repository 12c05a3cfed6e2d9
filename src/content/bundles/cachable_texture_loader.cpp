/*
 * Loads textures by path and keeps those that arrive, so that a repeated path needs no second
 * load.
 */
#include "content/bundles/cachable_texture_loader.h"

#include "content/bundles/loader.h"
#include "platform/render/texture.h"

namespace kelm {

KELM_COMPONENT(CachableTextureLoader)

void CachableTextureLoader::Load(const Ref<Object>& context, const string& path, Func<bool()> condition,
                                 Action<Ptr<Texture>> onLoaded) {
    if (const auto cached = m_list.find(path); cached != m_list.end()) return onLoaded(Ptr(cached->second));
    Loader::Load<Texture>(path, [=, self = Ref(this)](const Ptr<Texture>& texture) {
        // Kept even if context is gone by now; when two loads of one path overlap, the first
        // picture stays.
        if (self && texture) self->m_list.emplace(path, texture);
        if (context && (!condition || condition())) onLoaded(texture);
    });
}

} // namespace kelm
