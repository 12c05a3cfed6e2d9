#pragma once

#include "build.h"
#include "common/bitmap.h"

#include <array>

namespace kelm::content {

/// Pixels per design unit in every atlas.
constexpr int ATLAS_SCALE = 2;

struct AtlasSprite {
    string name;
    Bitmap bitmap;
    std::array<int, 4> border{}; ///< Left, top, right and bottom of a sliced sprite, in pixels.
};

/// The sprites of an SVG file: each top-level `<symbol id viewBox>` that has no `data-part` attribute,
/// or, where there are no symbols, the whole picture under `name`. `data-border="l t r b"` is in units.
List<AtlasSprite> RenderSprites(string_view svg, const string& name);

/// Writes KEY.png and KEY.xml, for a key such as "Atlas/Common".
void WriteAtlas(const string& key, List<AtlasSprite> sprites, const Output& output);

} // namespace kelm::content
