#pragma once

#include <memory>
#include <unordered_map>

#include "base/math.h"
#include "platform/assets/assets.h"

namespace kelm {

class Texture;

/// A character drawn at one size. Its rectangle is in pixels from the pen's place on the baseline.
struct GlyphImage {
    Ptr<Texture> page;
    Rect uv;
    Rect rect;
};

/// A typeface. Measuring draws nothing and is the same at every window size.
class Font : public Asset {
public:
    explicit Font(const AssetFile& file);
    ~Font() override;

    static Ptr<Font> Decode(const AssetFile& file) { return New<Font>(file); }
    /// The game's two weights, "Fonts/regular.ttf" and "Fonts/bold.ttf", kept once loaded.
    static Font& Standard(bool bold);

    /// As a fraction of the font size.
    float Advance(char32_t character);
    /// Drawn on first use. `outline` grows the shape by that many pixels all round. The result is valid until
    /// the next call on any font.
    const GlyphImage& Glyph(char32_t character, int pixelSize, float outline = 0);

private:
    struct Face;

    GlyphImage Rasterize(char32_t character, int pixelSize, float outline);

    std::unique_ptr<Face> m_face;
    std::unordered_map<char32_t, float> m_advances;
};

} // namespace kelm
