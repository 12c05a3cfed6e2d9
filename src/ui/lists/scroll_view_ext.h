#pragma once

#include "base/ptr.h"

namespace kelm {

class ScrollView;

namespace UIScrollViewExt {

/// The standard settings of a list: a fling that carries on a little and springs back, a wheel notch of 90
/// units, kept within its panel, no drag while all of it is shown, a drag that starts without a jump, and a
/// soft-edged clip. For laying out a screen; the game does not call it.
void ResetDefaultSettings(const Ref<ScrollView>& scrollView);

} // namespace UIScrollViewExt
} // namespace kelm
