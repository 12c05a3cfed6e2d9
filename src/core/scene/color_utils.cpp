/*
 * Converts colours between packed integers, float channels in 0..1, names and hex text. The packed
 * readers build on each other: `ToRGB` calls `ToARGB`, which reorders the bytes and leaves the
 * unpacking to `ToRGBA`. In the other direction `EncodeColor` packs with `ToInt`, shifts alpha out
 * and formats the rest through `DecimalToHex`.
 */
#include "core/scene/color_utils.h"

#include "base/numeric.h"

#include <algorithm>

namespace kelm {
namespace ColorUtils {
namespace {

float Channel(u32 packed, int shift) {
    return static_cast<float>(packed >> shift & 255) * (1 / 255.f);
}

} // namespace

Color Create(int r, int g, int b, int a) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}

Color ToRGB(u32 packed) {
    return ToARGB(packed).WithAlpha(1);
}

Color ToRGBA(u32 packed) {
    return {Channel(packed, 24), Channel(packed, 16), Channel(packed, 8), Channel(packed, 0)};
}

// Rotates the top byte to the bottom, which turns ARGB into RGBA order: 0x80FF0000 becomes
// 0xFF000080, red with an alpha of 128/255.
Color ToARGB(u32 packed) {
    return ToRGBA(packed << 8 | packed >> 24);
}

Color ToColor(string_view name) {
    static constexpr std::pair<string_view, Color> NAMED[] = {{"black", Color::Black()},
                                                              {"blue", {0, 0, 1}},
                                                              {"clear", Color::Clear()},
                                                              {"cyan", {0, 1, 1}},
                                                              {"gray", Color::Gray()},
                                                              {"grey", Color::Gray()},
                                                              {"green", {0, 1, 0}},
                                                              {"magenta", {1, 0, 1}},
                                                              {"red", {1, 0, 0}},
                                                              {"white", Color::White()},
                                                              {"yellow", {1, 235 / 255.f, 4 / 255.f}}};
    // `tolower` is undefined for a negative `char`, hence the unsigned parameter. Only the input
    // is lowered, so the names in the table must stay in lower case.
    const auto sameLetter = [](char lower, unsigned char any) { return lower == std::tolower(any); };
    for (const auto& [known, color] : NAMED)
        if (std::ranges::equal(known, name, sameLetter)) return color;
    return Color::White();
}

string DecimalToHex(i32 value) {
    return fmt::format("{:06X}", value & 0xFFFFFF);
}

} // namespace ColorUtils

i32 ToInt(const Color& color) {
    const auto byte = [](float channel) { return RoundToInt(channel * 255); };
    return byte(color.r) << 24 | byte(color.g) << 16 | byte(color.b) << 8 | byte(color.a);
}

// Opaque red packs to 0xFF0000FF, which is negative as an `i32`. The shift fills the top byte with
// sign bits, and the mask in `DecimalToHex` removes them, leaving "FF0000".
string EncodeColor(const Color& color) {
    return ColorUtils::DecimalToHex(ToInt(color) >> 8);
}

} // namespace kelm
