#pragma once

#include "base/types.h"

namespace kelm::content {

/// Four bytes a pixel (red, green, blue, straight alpha), top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    Bytes pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(size_t(4) * width * height) {}

    u8* At(int x, int y) { return &pixels[4 * (size_t(y) * width + x)]; }
    const u8* At(int x, int y) const { return &pixels[4 * (size_t(y) * width + x)]; }

    Bytes EncodePng() const;
};

/// Draws an SVG document at `scale` pixels per unit of its width and height. Throws when it is damaged.
Bitmap RenderSvg(string_view svg, double scale = 1);

} // namespace kelm::content
