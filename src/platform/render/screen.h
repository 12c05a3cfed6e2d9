#pragma once

/// The size of the picture, in pixels. Screen positions count from the bottom left corner.
/// The window keeps it up to date; without a window it is 1280 x 720 until set.
namespace kelm::Screen {

int Width();
int Height();
/// Width over height.
float Aspect();
/// Sizes below one pixel become one.
void SetSize(int width, int height);

} // namespace kelm::Screen
