/*
 * Reads an atlas file into named sprites, with pixel rectangles turned into texture coordinates
 * and design units. Bad data throws while decoding, so sprites that `Find` returns have a positive
 * size.
 */
#include "platform/widgets/atlas.h"

#include "platform/render/texture.h"
#include "platform/widgets/xml_asset.h"

namespace kelm {

Ptr<Atlas> Atlas::Decode(const AssetFile& file) {
    const XmlAsset xml(file, "Atlas");
    const float scale = xml.root.attribute("scale").as_float(1);
    // Written this way round so that NaN fails too.
    if (!(scale > 0)) Throw(ErrorKind::Format, "{}: the scale is not positive", file.key);

    auto atlas = New<Atlas>();
    atlas->m_texture = Assets::Load<Texture>(xml.root.attribute("texture").value());
    const Vec2 texel = 1.f / Vec2(atlas->m_texture->Width(), atlas->m_texture->Height());
    for (const pugi::xml_node node : xml.root.children("Sprite")) {
        const auto number = [&](const char* name) { return node.attribute(name).as_int(); };
        AtlasSprite& sprite = atlas->m_sprites[node.attribute("name").value()];
        // Half a texel in, so that a stretched sprite never samples its neighbours.
        const Rect uv = atlas->m_texture->UvRect(number("x"), number("y"), number("w"), number("h"));
        sprite.uv = {uv.x + texel.x / 2, uv.y + texel.y / 2, uv.width - texel.x, uv.height - texel.y};
        // The scale is pixels per design unit: at 2, a sprite 64 pixels wide measures 32 units.
        // Borders are divided alike.
        sprite.size = Vec2(number("w"), number("h")) / scale;
        xml.Read(node, "border", sprite.border);
        sprite.border /= scale;
        if (!(sprite.size.x > 0 && sprite.size.y > 0)) {
            Throw(ErrorKind::Format, "{}: sprite \"{}\" has no size", file.key,
                  node.attribute("name").value());
        }
    }
    return atlas;
}

Ptr<Atlas> Atlas::Common() {
    static Ref<Atlas> loaded; // spares a look-up in every source for each sprite
    // A missing atlas is not remembered, so each call looks for it again until it is found.
    if (loaded) return loaded.Lock();
    const Ptr<Atlas> atlas = Assets::Find<Atlas>("Atlas/Common.xml");
    loaded = atlas;
    return atlas;
}

// The pointer belongs to the atlas and is valid as long as the atlas lives and keeps that entry.
const AtlasSprite* Atlas::Find(string_view name) const {
    const auto found = m_sprites.find(name);
    return found == m_sprites.end() ? nullptr : &found->second;
}

} // namespace kelm
