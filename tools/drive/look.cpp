/*
 * Measures how visibly two pictures of one size differ, pixel by pixel. Each colour is converted
 * from sRGB through linear light to CIELAB, where the straight-line distance roughly follows what
 * the eye sees. CompareLooks sums the distances up in numbers and MarkDifferences paints them,
 * both with the same threshold, so the magenta pixels are those counted as changed. Neither halves
 * its pictures: Halve is a separate step for the caller.
 */
#include "look.h"

#include "base/error.h"

#include <cmath>

namespace kelm::drive {
namespace {

struct Lab {
    double l, a, b;
};

double Linear(u8 channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Near black a straight line replaces the cube root, whose slope grows without bound towards zero.
// The two meet at EPSILON, where both give 6/29.
double LabCurve(double t) {
    constexpr double EPSILON = 216.0 / 24389, KAPPA = 24389.0 / 27;
    return t > EPSILON ? std::cbrt(t) : (KAPPA * t + 16) / 116;
}

/// sRGB to CIELAB under D65; a transparent pixel is taken as it would show over black.
Lab ToLab(Rgba8 pixel) {
    // Alpha scales the linear light, not the stored channel values; black behind the pixel adds
    // nothing.
    const double alpha = pixel.a / 255.0;
    const double r = Linear(pixel.r) * alpha, g = Linear(pixel.g) * alpha, b = Linear(pixel.b) * alpha;
    const double x = LabCurve((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
    const double y = LabCurve(0.2126 * r + 0.7152 * g + 0.0722 * b);
    const double z = LabCurve((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

double Distance(Rgba8 one, Rgba8 other) {
    if (one == other) return 0;
    const Lab p = ToLab(one), q = ToLab(other);
    return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b);
}

// The loops below use one index for the pixels of both pictures, which holds only when width and
// height both match.
void RequireSameSize(const Image& shot, const Image& reference) {
    if (shot.width != reference.width || shot.height != reference.height)
        Throw(ErrorKind::Argument, "the screen is {}x{} and its reference {}x{}", shot.width, shot.height,
              reference.width, reference.height);
}

} // namespace

Image Halve(const Image& image) {
    Image half(image.width / 2, image.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            int sum[4] = {};
            for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
                const Rgba8& p = image.At(2 * x + dx, 2 * y + dy);
                sum[0] += p.r, sum[1] += p.g, sum[2] += p.b, sum[3] += p.a;
            }
            // Adding 2 before the division rounds to the nearest value: 255, 255, 255 and 254 sum
            // to 1019 and give 255, where plain division would give 254.
            half.At(x, y) = {u8((sum[0] + 2) / 4), u8((sum[1] + 2) / 4), u8((sum[2] + 2) / 4),
                             u8((sum[3] + 2) / 4)};
        }
    }
    return half;
}

LookDifference CompareLooks(const Image& shot, const Image& reference) {
    RequireSameSize(shot, reference);
    LookDifference difference;
    size_t changed = 0;
    for (size_t i = 0; i < shot.pixels.size(); ++i) {
        const double distance = Distance(shot.pixels[i], reference.pixels[i]);
        difference.largest = std::max(difference.largest, distance);
        if (distance > VISIBLE_DISTANCE) ++changed;
    }
    // Pictures without pixels keep a share of 0 instead of dividing by zero.
    if (!shot.pixels.empty()) difference.changedShare = double(changed) / double(shot.pixels.size());
    return difference;
}

Image MarkDifferences(const Image& shot, const Image& reference) {
    RequireSameSize(shot, reference);
    Image marked(reference.width, reference.height);
    for (size_t i = 0; i < reference.pixels.size(); ++i) {
        const Rgba8 p = reference.pixels[i];
        // The grey stays between 64 for black and 191 for white (64 + 765 / 6), so magenta stands
        // out on it.
        const u8 grey = u8(64 + (p.r + p.g + p.b) / 6);
        marked.pixels[i] = Distance(shot.pixels[i], p) > VISIBLE_DISTANCE ? Rgba8{255, 0, 255, 255}
                                                                          : Rgba8{grey, grey, grey, 255};
    }
    return marked;
}

} // namespace kelm::drive
