#pragma once

#include "base/action.h"

/// The size of the picture, in pixels. Screen positions count from the bottom left corner.
/// The window keeps it up to date; without a window it is 1280 x 720 until set.
namespace kelm::Screen {

int Width();
int Height();
/// Width over height.
float Aspect();
/// Sizes below one pixel become one.
void SetSize(int width, int height);
/// Asks the window for a picture of that size, filling the display when `fullScreen`. Without a window only
/// the size is set.
void SetResolution(int width, int height, bool fullScreen);
/// The window's way of doing that; empty once it is gone.
void SetResolutionHandler(Action<int, int, bool> handler);

} // namespace kelm::Screen
