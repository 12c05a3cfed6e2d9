/*
 * Draws small synthetic screens and checks how pictures are compared, halved and marked. Screen
 * gives pictures that differ only in the panel's place or the button's colour, so each case knows
 * what should count as a change.
 */
#include "look.h"

#include <gtest/gtest.h>

namespace kelm::drive {
namespace {

/// A screen-like picture: a dark ground with a light panel and a coloured button on it.
Image Screen(int panelX, Rgba8 button = {230, 80, 120, 255}) {
    Image image(160, 90, {30, 30, 40, 255});
    for (int y = 20; y < 70; ++y)
        for (int x = panelX; x < panelX + 60; ++x) image.At(x, y) = {240, 240, 235, 255};
    // Drawn after the panel, whose pixels it overwrites.
    for (int y = 55; y < 65; ++y)
        for (int x = panelX + 10; x < panelX + 50; ++x) image.At(x, y) = button;
    return image;
}

TEST(Look, AToleranceSeparatesNoiseFromALayoutChange) {
    const Image reference = Screen(50);
    Image noisy = reference;
    // Flipping the two low bits moves green by at most 3. It touches a seventh of the pixels, far
    // over the limit below if such small steps counted.
    for (size_t i = 0; i < noisy.pixels.size(); i += 7) noisy.pixels[i].g = u8(noisy.pixels[i].g ^ 3);
    const struct {
        const char* what;
        Image shot;
        bool isVisible;
    } cases[] = {
        {"the same picture", reference, false},
        {"anti-aliasing noise", noisy, false},
        {"a panel moved by 12 pixels", Screen(62), true},
        {"a button of another colour", Screen(50, {60, 160, 230, 255}), true},
    };
    for (const auto& c : cases) {
        const LookDifference difference = CompareLooks(c.shot, reference);
        // The limit is 72 of 14,400 pixels; the recoloured button alone covers 400.
        EXPECT_EQ(difference.changedShare > 0.005, c.isVisible) << c.what << ": " << difference.changedShare;
    }
    EXPECT_EQ(CompareLooks(reference, reference).largest, 0);
}

TEST(Look, HalvingAveragesBlocksAndMarksShowWhereItDiffers) {
    Image image(3, 2, {0, 0, 0, 255});
    image.At(0, 0) = {255, 255, 255, 255};
    const Image half = Halve(image);
    ASSERT_EQ(half.width, 1);
    ASSERT_EQ(half.height, 1);
    // One white pixel in a block of four gives 255 / 4 = 63.75, rounded to 64; the odd third
    // column is dropped.
    EXPECT_EQ(half.At(0, 0), (Rgba8{64, 64, 64, 255}));

    const Image marks = MarkDifferences(Screen(62), Screen(50));
    // Column 55 is panel in one picture and ground in the other, while (5, 5) is ground in both.
    EXPECT_EQ(marks.At(55, 30), (Rgba8{255, 0, 255, 255}));
    EXPECT_NE(marks.At(5, 5), (Rgba8{255, 0, 255, 255}));
    EXPECT_THROW(CompareLooks(Image(4, 4), Image(4, 2)), std::exception);
}

} // namespace
} // namespace kelm::drive
