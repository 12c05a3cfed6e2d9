#pragma once

#include "platform/widgets/scroll_view.h"
#include "platform/widgets/wrap_content.h"

namespace kelm::UIWrapContentExt {

/// Items 0 to limit - 1 of a horizontal list, or 0 down to 1 - limit of a vertical one; a view that moves
/// freely keeps the range it has.
inline void SetRangeLimit(WrapContent& wrap, int limit, ScrollView::Movement movement) {
    switch (movement) {
    case ScrollView::Movement::Horizontal: wrap.SetRangeLimit(0, limit - 1); break;
    case ScrollView::Movement::Vertical: wrap.SetRangeLimit(1 - limit, 0); break;
    default: break;
    }
}

inline void SetRangeLimit(WrapContent& wrap, int minIndex, int maxIndex) {
    wrap.SetRangeLimit(minIndex, maxIndex);
}

} // namespace kelm::UIWrapContentExt
