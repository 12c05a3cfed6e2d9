#include "platform/widgets/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include "base/error.h"
#include "base/numeric.h"
#include "platform/render/texture.h"
#include "platform/scene/frame.h"

namespace kelm {
namespace {

/// Small glyphs are drawn twice as wide, so that they can stand between pixels without blurring.
constexpr int OVERSAMPLE_BELOW = 40;
constexpr int MAX_PIXEL_SIZE = 255;

/// The texture that the glyphs of all fonts share, filled shelf by shelf. When it is full a fresh one takes
/// its place, and glyphs are drawn again as they are needed.
struct GlyphPage {
    static constexpr int WIDTH = 2048;
    static constexpr int HEIGHT = 2048;
    /// Blank pixels round each glyph, over which its edge fades.
    static constexpr int PADDING = 1;

    Ptr<Texture> texture;
    glm::ivec2 pen;
    int shelfHeight = 0;
    std::unordered_map<u64, GlyphImage> glyphs;

    /// The top left corner of a free area.
    glm::ivec2 Reserve(glm::ivec2 size) {
        if (pen.x + size.x > WIDTH) pen = {0, pen.y + std::exchange(shelfHeight, 0)};
        if (pen.y + size.y > HEIGHT) *this = {};
        if (!texture) texture = New<Texture>(WIDTH, HEIGHT, Texture::Format::Alpha);
        shelfHeight = std::max(shelfHeight, size.y);
        return {std::exchange(pen.x, pen.x + size.x), pen.y};
    }

    GlyphImage Add(const FT_BitmapGlyphRec& glyph) {
        const glm::ivec2 size(glyph.bitmap.width, glyph.bitmap.rows);
        if (size.x == 0 || size.y == 0 || size.x > WIDTH / 2 || size.y > HEIGHT / 2) return {};
        const glm::ivec2 padded = size + 2 * PADDING;
        const glm::ivec2 corner = Reserve(padded);
        for (int row = 0; row < size.y; ++row) {
            const std::span<const u8> pixels(glyph.bitmap.buffer + row * glyph.bitmap.pitch,
                                             glyph.bitmap.width);
            texture->SetPixels(corner.x + PADDING, corner.y + PADDING + row, size.x, 1, pixels);
        }
        const Vec2 min(glyph.left - PADDING, glyph.top - size.y - PADDING);
        return {texture,
                texture->UvRect(corner.x, corner.y, padded.x, padded.y),
                {min.x, min.y, static_cast<float>(padded.x), static_cast<float>(padded.y)}};
    }
};

GlyphPage page;
const FrameHook dropPage(FramePhase::Reset, [] { page = {}; });

} // namespace

struct Font::Face {
    Bytes file; ///< Read in place by the library.
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    u64 serial = 0;

    ~Face() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }
};

Font::Font(const AssetFile& file) : m_face(std::make_unique<Face>()) {
    static u64 lastSerial = 0;
    Face& f = *m_face;
    f.file = file.bytes;
    f.serial = ++lastSerial;
    if (FT_Init_FreeType(&f.library) || FT_Stroker_New(f.library, &f.stroker) ||
        FT_New_Memory_Face(f.library, f.file.data(), static_cast<FT_Long>(f.file.size()), 0, &f.face) ||
        !FT_IS_SCALABLE(f.face)) {
        Throw(ErrorKind::Format, "{}: not a scalable font", file.key);
    }
}

Font::~Font() = default;

Font& Font::Standard(bool bold) {
    static Ptr<Font> weights[2];
    Ptr<Font>& font = weights[bold];
    if (!font) font = Assets::Load<Font>(bold ? "Fonts/bold.ttf" : "Fonts/regular.ttf");
    return *font;
}

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = m_advances.try_emplace(character, 0.f);
    if (isNew) {
        FT_Fixed units = 0;
        FT_Get_Advance(m_face->face, FT_Get_Char_Index(m_face->face, character), FT_LOAD_NO_SCALE, &units);
        entry->second = static_cast<float>(units) / m_face->face->units_per_EM;
    }
    return entry->second;
}

const GlyphImage& Font::Glyph(char32_t character, int pixelSize, float outline) {
    pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
    const int quarters = std::clamp(RoundToInt(outline * 4), 0, 255);
    const u64 key = m_face->serial << 48 | u64(quarters) << 40 | u64(pixelSize) << 32 | character;
    if (const auto found = page.glyphs.find(key); found != page.glyphs.end()) return found->second;
    GlyphImage image = Rasterize(character, pixelSize, static_cast<float>(quarters) / 4);
    return page.glyphs[key] = std::move(image);
}

GlyphImage Font::Rasterize(char32_t character, int pixelSize, float outline) {
    const FT_Face face = m_face->face;
    FT_Glyph glyph = nullptr;
    // Unhinted: the hinter presses the typeface's curves to the pixel grid, which at some sizes makes a
    // label look set in another face; the oversampling below keeps small text sharp.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) ||
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face->glyph, &glyph)) {
        return {};
    }
    if (outline > 0) {
        FT_Stroker_Set(m_face->stroker, ToInt(outline * 64), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, m_face->stroker, false, true);
    }
    const int widening = pixelSize < OVERSAMPLE_BELOW ? 2 : 1;
    FT_Matrix widen{widening << 16, 0, 0, 1 << 16};
    FT_Glyph_Transform(glyph, &widen, nullptr);

    GlyphImage image;
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        image = page.Add(*reinterpret_cast<FT_BitmapGlyph>(glyph));
        image.rect.x /= static_cast<float>(widening);
        image.rect.width /= static_cast<float>(widening);
    }
    FT_Done_Glyph(glyph);
    return image;
}

} // namespace kelm
