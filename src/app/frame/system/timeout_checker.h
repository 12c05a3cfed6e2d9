#pragma once

#include "base/action.h"

namespace kelm::TimeoutChecker {

/// Calls `onTimeout` once, unless `isSuccessful` turns true within `seconds` of real time.
void Check(Func<bool()> isSuccessful, float seconds, Action<> onTimeout);

} // namespace kelm::TimeoutChecker
