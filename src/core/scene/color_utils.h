#pragma once

#include "base/math.h"
#include "base/types.h"

namespace kelm {

namespace ColorUtils {

/// Channels in 0..255, not clamped.
Color Create(int r, int g, int b, int a = 255);
/// The name gives the order of the bytes, highest first. `ToRGB` ignores the top byte and is opaque.
Color ToRGB(u32 packed);
Color ToRGBA(u32 packed);
Color ToARGB(u32 packed);
/// "red", "Gray" and the like, in any case; white for any other text.
Color ToColor(string_view name);
/// The low 24 bits as six digits in upper case.
string DecimalToHex(i32 value);

} // namespace ColorUtils

/// Red in the highest byte and alpha in the lowest. A channel outside 0..1 spills into its neighbours.
i32 ToInt(const Color& color);
/// "RRGGBB".
string EncodeColor(const Color& color);

namespace ColorExtensions {
using kelm::EncodeColor;
using kelm::ToInt;
} // namespace ColorExtensions

} // namespace kelm
