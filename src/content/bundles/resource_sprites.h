#pragma once

#include "core/scene/resources_utils.h"
#include "platform/widgets/atlas.h"

namespace kelm::ResourcesUtils {

/// The atlas at `key` when it holds a sprite of exactly that name, to be shown with
/// `sprite->SetAtlas(atlas)`; empty when there is no such atlas or sprite.
inline Ptr<Atlas> LoadSprite(string_view key, string_view spriteName) {
    const Ptr<Atlas> atlas = Load<Atlas>(key);
    return atlas && atlas->Find(spriteName) ? atlas : nullptr;
}

} // namespace kelm::ResourcesUtils
