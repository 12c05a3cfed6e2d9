#pragma once

#include <span>

#include "base/math.h"
#include "base/types.h"

namespace kelm {

/// A colour in four bytes; alpha is not premultiplied.
struct Rgba8 {
    u8 r = 255, g = 255, b = 255, a = 255;

    /// Channels are clamped to 0..1.
    static Rgba8 From(const Color& color);
    bool operator==(const Rgba8&) const = default;
};

/// A picture in main memory, top row first.
struct Image {
    static constexpr int MAX_SIDE = 8192;

    int width = 0;
    int height = 0;
    std::vector<Rgba8> pixels;

    Image() = default;
    Image(int width, int height, Rgba8 fill = {0, 0, 0, 0});

    /// `y` counts from the top. Throws outside the picture.
    Rgba8& At(int x, int y);
    const Rgba8& At(int x, int y) const;
    std::span<const u8> AsBytes() const;

    /// Reads a PNG or JPEG file's bytes. Throws, naming `name`, when they are damaged or too large.
    static Image Decode(std::span<const u8> file, string_view name);
    /// The pixels of `Decode` as bytes, top row first, without a picture in between.
    static Bytes DecodeBytes(std::span<const u8> file, string_view name);
    /// The size of the picture in such a file, checked as far as it can be without decoding it.
    static glm::ivec2 Measure(std::span<const u8> file, string_view name);
    /// `Rgb` leaves alpha out: 24 bits a pixel.
    enum class PngColor { Rgba, Rgb };
    Bytes EncodePng(PngColor color = PngColor::Rgba) const;
    /// Creates the file's folder when it is missing.
    void SavePng(const string& path, PngColor color = PngColor::Rgba) const;
};

} // namespace kelm
