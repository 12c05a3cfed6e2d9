/*
 * Turns SVG text into straight-alpha bitmaps, and bitmaps into PNG bytes. `RenderSvg` parses and
 * measures the picture, draws it on a Cairo surface, converts that with `FromPremultiplied` and
 * then runs `BleedEdges`, which has to come last because it reads the final alpha and colours. The
 * library objects sit in `unique_ptr`s with their own release functions, so a throw at a later
 * step still frees them.
 */
#include "common/bitmap.h"

#include "base/error.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <librsvg/rsvg.h>
#include <memory>
#include <stb_image_write.h>

namespace kelm::content {

namespace {

// Takes ownership of the error. The text is copied out first, because `g_error_free` releases it.
[[noreturn]] void ThrowSvgError(GError* error) {
    const string message = error->message;
    g_error_free(error);
    Throw(ErrorKind::InvalidData, "{}", message);
}

Bitmap FromPremultiplied(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Bitmap bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    for (int y = 0; y < bitmap.height; ++y) {
        // Cairo may pad its rows, so each one is found by the stride and not by four times the
        // width.
        const u8* from = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        for (int x = 0; x < bitmap.width; ++x, from += 4) {
            u8* to = bitmap.At(x, y);
            // Cairo's ARGB32 is a native-endian word, which lies in memory as blue, green, red,
            // alpha on a little-endian machine; hence `2 - i`. Dividing by alpha undoes the
            // premultiplication, rounded to nearest: a stored 64 under alpha 128 gives (16320 +
            // 64) / 128 = 128. Alpha 0 skips the loop and so the division.
            const int alpha = to[3] = from[3];
            for (int i = 0; i < 3 && alpha > 0; ++i)
                to[i] = std::min(255, (from[2 - i] * 255 + alpha / 2) / alpha);
        }
    }
    return bitmap;
}

/// Gives clear pixels the colour of a visible neighbour, or filtering would darken every edge.
void BleedEdges(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            u8* pixel = bitmap.At(x, y);
            if (pixel[3] > 0) continue;
            // The most opaque of the nine pixels wins, the first among equals. Alpha is not
            // copied, so a filled pixel stays clear and cannot become a source itself: colour
            // spreads by one pixel only.
            for (int i = 0, strongest = 0; i < 9; ++i) {
                const u8* other = bitmap.At(std::clamp(x + i % 3 - 1, 0, bitmap.width - 1),
                                            std::clamp(y + i / 3 - 1, 0, bitmap.height - 1));
                if (other[3] <= strongest) continue;
                strongest = other[3];
                std::memcpy(pixel, other, 3);
            }
        }
    }
}

} // namespace

Bytes Bitmap::EncodePng() const {
    Bytes png;
    const auto append = [](void* to, void* data, int size) {
        Bytes& bytes = *static_cast<Bytes*>(to);
        bytes.insert(bytes.end(), static_cast<u8*>(data), static_cast<u8*>(data) + size);
    };
    // One fixed filter and a light search: several times faster, for files a little larger.
    stbi_write_force_png_filter = 2;
    stbi_write_png_compression_level = 5;
    if (!stbi_write_png_to_func(append, &png, width, height, 4, pixels.data(), 0))
        Throw(ErrorKind::Io, "cannot encode a PNG");
    return png;
}

Bitmap RenderSvg(string_view svg, double scale) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const u8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    if (!document) ThrowSvgError(error);
    double width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &width, &height)) {
        Throw(ErrorKind::InvalidData, "the picture needs a width and a height");
    }
    const RsvgRectangle area{0, 0, std::round(width * scale), std::round(height * scale)};
    // The limits apply after rounding, so a side of 0.4 pixels has become 0 and is refused.
    if (!(std::min(area.width, area.height) >= 1 && std::max(area.width, area.height) <= 4096)) {
        Throw(ErrorKind::InvalidData, "a picture of {} by {} pixels is out of range", area.width,
              area.height);
    }

    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(area.width), int(area.height)),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> context(cairo_create(surface.get()), cairo_destroy);
    if (!rsvg_handle_render_document(document.get(), context.get(), &area, &error)) ThrowSvgError(error);
    Bitmap bitmap = FromPremultiplied(surface.get());
    BleedEdges(bitmap);
    return bitmap;
}

} // namespace kelm::content
