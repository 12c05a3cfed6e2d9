/*
 * Encodes a bitmap as a PNG with a palette of at most 256 colours. After the grain is added, equal
 * pixels are counted and become weighted shades, which Quantize divides into clusters. Each
 * cluster's mean becomes a palette entry, and the pixels are written as indices into it. The
 * clusters are views into one array of shades, which must stay in place until the indices are
 * assigned.
 */
#include "portraits/palette_png.h"

#include "base/list.h"
#include "base/math.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <unordered_map>
#include <zlib.h>

namespace kelm::content {
namespace {

constexpr size_t PALETTE_SIZE = 256;

// The colour is scaled by the importance of its channels, and the weight is the number of pixels
// that have it.
struct Shade {
    u32 pixel;
    Vec4 color;
    float weight;
};

/// Shades that share one entry of the palette.
struct Cluster {
    std::span<Shade> shades;
    Vec4 mean{0};
    int widestAxis = 0;
    float error = 0;

    // Needs at least one shade, since the mean is divided by the total weight.
    explicit Cluster(std::span<Shade> members) : shades(members) {
        float weight = 0;
        for (const Shade& shade : shades) {
            mean += shade.color * shade.weight;
            weight += shade.weight;
        }
        mean /= weight;
        Vec4 spread(0);
        for (const Shade& shade : shades)
            spread += (shade.color - mean) * (shade.color - mean) * shade.weight;
        for (int axis = 1; axis < 4; ++axis)
            if (spread[axis] > spread[widestAxis]) widestAxis = axis;
        // A single shade can't be split, so it reports no error.
        error = shades.size() > 1 ? spread[widestAxis] : 0;
    }
};

/// Splits the worst cluster at its mean until the palette is full.
std::vector<Cluster> Quantize(std::span<Shade> shades) {
    std::vector<Cluster> clusters{Cluster(shades)};
    while (clusters.size() < PALETTE_SIZE) {
        Cluster& worst = *std::ranges::max_element(clusters, {}, &Cluster::error);
        if (worst.error == 0) break;
        const std::span<Shade> all = worst.shades;
        // The partition reorders the shades within this cluster's own stretch and returns those at
        // or above the mean.
        const size_t upper = std::ranges::partition(all, [&](const Shade& shade) {
                                 return shade.color[worst.widestAxis] < worst.mean[worst.widestAxis];
                             }).size();
        // Rounding can leave all shades on one side. Clearing the error keeps the loop from
        // choosing this cluster forever.
        if (upper == 0 || upper == all.size()) {
            worst.error = 0;
            continue;
        }
        // The reference is used before emplace_back, which may move the clusters to new memory.
        worst = Cluster(all.last(upper));
        clusters.emplace_back(all.first(all.size() - upper));
    }
    return clusters;
}

/// A faint, regular grain on opaque pixels, which breaks up the bands that a palette makes of gradients.
void AddGrain(Bitmap& bitmap) {
    // The four values add up to zero, so the average brightness stays the same except where a
    // channel is clamped.
    constexpr int GRAIN[2][2] = {{-3, 1}, {3, -1}};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            u8* pixel = bitmap.At(x, y);
            for (int i = 0; i < 3 && pixel[3] == 255; ++i)
                pixel[i] = u8(std::clamp(pixel[i] + GRAIN[y % 2][x % 2], 0, 255));
        }
    }
}

void AppendNumber(Bytes& bytes, size_t number) {
    // PNG stores numbers with the highest byte first.
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(u8(number >> shift));
}

void AppendChunk(Bytes& png, string_view type, const Bytes& data) {
    AppendNumber(png, data.size());
    const size_t start = png.size();
    png.insert(png.end(), type.begin(), type.end());
    png.insert(png.end(), data.begin(), data.end());
    // The checksum covers the type and the data, but not the length.
    AppendNumber(png, crc32_z(0, png.data() + start, png.size() - start));
}

Bytes Deflate(const Bytes& data) {
    // Starts as the largest size possible; compress replaces it with the actual one.
    uLongf size = compressBound(data.size());
    Bytes packed(size);
    if (compress(packed.data(), &size, data.data(), data.size()) != Z_OK)
        Throw(ErrorKind::Io, "cannot encode a PNG");
    packed.resize(size);
    return packed;
}

} // namespace

Bytes EncodePalettePng(Bitmap bitmap) {
    // The bitmap was passed by value, so the grain does not reach the caller's.
    AddGrain(bitmap);
    std::vector<u32> pixels(bitmap.pixels.size() / 4);
    std::memcpy(pixels.data(), bitmap.pixels.data(), bitmap.pixels.size());
    std::unordered_map<u32, int> counts;
    for (const u32 pixel : pixels) ++counts[pixel];

    // Alpha counts several times, so that clear and opaque pixels stay so.
    const Vec4 importance(1, 1, 1, 3);
    std::vector<Shade> shades;
    for (const auto& [pixel, count] : counts) {
        // Red is in the low byte, as the copied bytes read on a little-endian machine. Alpha is
        // scaled by 3, so its squared differences count nine times.
        const Vec4 color(pixel & 255, pixel >> 8 & 255, pixel >> 16 & 255, pixel >> 24);
        shades.push_back({pixel, color * importance, float(count)});
    }

    Bytes colors, alphas;
    std::unordered_map<u32, u8> entries;
    for (const Cluster& cluster : Quantize(shades)) {
        // The entry's index is the number of entries before it, at most 255.
        for (const Shade& shade : cluster.shades) entries[shade.pixel] = u8(alphas.size());
        // Undoes the scaling; the added half makes the cast round to the nearest value.
        const Vec4 color = cluster.mean / importance + 0.5f;
        colors.insert(colors.end(), {u8(color.r), u8(color.g), u8(color.b)});
        alphas.push_back(u8(color.a));
    }

    Bytes rows;
    for (size_t i = 0; i < pixels.size(); ++i) {
        // Each row of a PNG begins with a byte that names its filter.
        if (i % size_t(bitmap.width) == 0) rows.push_back(0); // no filter
        rows.push_back(entries[pixels[i]]);
    }

    Bytes header;
    AppendNumber(header, size_t(bitmap.width));
    AppendNumber(header, size_t(bitmap.height));
    header.insert(header.end(), {8, 3, 0, 0, 0}); // eight bits, indexed, not interlaced
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    AppendChunk(png, "IHDR", header);
    // PNG requires the palette before the transparency, and both before the image data.
    AppendChunk(png, "PLTE", colors);
    AppendChunk(png, "tRNS", alphas);
    AppendChunk(png, "IDAT", Deflate(rows));
    AppendChunk(png, "IEND", {});
    return png;
}

} // namespace kelm::content
