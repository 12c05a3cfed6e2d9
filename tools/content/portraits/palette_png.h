#pragma once

#include "common/bitmap.h"

namespace kelm::content {

/// A PNG of at most 256 colours. Flat art hardly shows the loss, and its file shrinks to a quarter.
Bytes EncodePalettePng(Bitmap bitmap);

} // namespace kelm::content
