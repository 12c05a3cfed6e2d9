#pragma once

#include "base/types.h"

namespace kelm::Log {

/// While an error's handlers run: the stack where it was written, one function a line, innermost first.
/// Empty for other lines and outside the handlers.
const string& StackTrace();

} // namespace kelm::Log
