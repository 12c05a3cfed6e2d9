#pragma once

#include "base/action.h"
#include "base/list.h"
#include "core/enums/tutorial_flag.h"

namespace kelm::TutorialSkipUI {

/// A developer's dialog that asks how far to skip the tutorial. Once it has closed, the answer is one of the
/// steps, `NONE` for no skipping, or `TUTORIAL_END` for all of it.
void Open(const List<TUTORIAL_FLAG>& steps, Action<TUTORIAL_FLAG> onCompleted);

} // namespace kelm::TutorialSkipUI
