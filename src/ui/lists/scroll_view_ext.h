#pragma once

#include "base/ptr.h"

namespace kelm {

class ScrollView;

namespace UIScrollViewExt {

/// The standard settings of a list: a fling that carries on a little (momentum 35) and springs back, a wheel
/// factor of 10, kept within its panel, no drag while all of it is shown, a drag that starts without a jump,
/// bars only while there is more to show, and a clip softened by (2, 2) on its panel, added when missing. For
/// laying out a screen; the game does not call it.
void ResetDefaultSettings(const Ref<ScrollView>& scrollView);

} // namespace UIScrollViewExt
} // namespace kelm
