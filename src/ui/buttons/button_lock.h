#pragma once

#include "ui/buttons/button_event.h"

namespace kelm {

/// For what a tutorial holds while it points at something else: a locked button takes no touch and keeps
/// the look it has, grey or not.
inline void SetLocked(const Ref<UIButtonEvent>& button, bool isLocked) {
    button->SetColliderEnabled(!isLocked);
}

} // namespace kelm
