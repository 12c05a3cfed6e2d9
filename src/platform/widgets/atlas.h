#pragma once

#include <map>

#include "base/math.h"
#include "platform/assets/assets.h"

namespace kelm {

class Texture;

/// One picture of an atlas. Lengths are design units.
struct AtlasSprite {
    Rect uv{};
    Vec2 size{};
    /// Left, top, right and bottom edges that keep their size when the sprite is sliced.
    Vec4 border{};
};

/// Named sprites on one texture, from a file such as "Atlas/Common.xml".
class Atlas : public Asset {
public:
    static Ptr<Atlas> Decode(const AssetFile& file);
    /// Where sprites are looked up when they name no atlas, or theirs lacks the name. Empty without content.
    static Ptr<Atlas> Common();

    const Ptr<Texture>& GetTexture() const { return m_texture; }
    /// Null if there is none.
    const AtlasSprite* Find(string_view name) const;

private:
    Ptr<Texture> m_texture;
    std::map<string, AtlasSprite, std::less<>> m_sprites;
};

} // namespace kelm
