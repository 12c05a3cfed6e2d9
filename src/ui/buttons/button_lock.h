#pragma once

#include "base/enum.h"
#include "ui/buttons/tab_button.h"

namespace kelm {

/// For what a tutorial holds while it points at something else: a locked button takes no touch and keeps
/// the look it has, grey or not.
inline void SetLocked(const Ref<UIButtonEvent>& button, bool isLocked) {
    button->SetColliderEnabled(!isLocked);
}

template <class E>
void SetLockedAll(const UITabButtonList<E>& tabs, bool isLocked) {
    for (const E type : EnumValues<E>())
        if (const Ref<UITabButton> tab = tabs.Tab(type)) SetLocked(tab, isLocked);
}

} // namespace kelm
