#pragma once

#include "platform/render/image.h"

namespace kelm::drive {

/// How far a screen has drifted from its reference picture, as a person would see it.
struct LookDifference {
    /// Of the pixels, the share whose colour differs visibly.
    double changedShare = 0;
    /// The largest colour distance found (CIE76, on the halved pictures).
    double largest = 0;
};

/// A colour distance above this is visible side by side; anti-aliasing noise stays well below it.
constexpr double VISIBLE_DISTANCE = 10;

/// Averages each 2x2 block, which also smooths the edge noise of anti-aliasing. An odd last row or
/// column is dropped.
Image Halve(const Image& image);

/// Compares two pictures of the same size; throws when their sizes differ.
LookDifference CompareLooks(const Image& shot, const Image& reference);

/// The reference, greyed, with the visibly changed pixels in magenta: where to look.
Image MarkDifferences(const Image& shot, const Image& reference);

} // namespace kelm::drive
