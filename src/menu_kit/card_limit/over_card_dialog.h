#pragma once

#include "base/action.h"

namespace kelm::KelmUtils {

/// The gate before anything that can bring new cards (a course, an event quest). Goes on at once while the
/// card box holds no more than its room; otherwise says so, and its OK leads to the idol hub, where the
/// player makes room: `onCompleted` is then never called.
void OpenOverCardDialog(const Action<>& onCompleted);

} // namespace kelm::KelmUtils
