/*
 * Turns a slider position into a count: for max 3, position 0.5 gives 2.25, so 2.
 */
#include "ui/buttons/count_slider.h"

#include <algorithm>

namespace kelm {

u32 CountAt(float position, u32 max) {
    return static_cast<u32>(std::max(0.f, (static_cast<float>(max) - 0.5f) * position + 1));
}

} // namespace kelm
