#pragma once

#include "base/types.h"

namespace kelm {

/// A path inside the checkout that this program was built in: `CheckoutPath("assets/master")`.
/// It is found from the program's own place, build/PRESET/bin.
string CheckoutPath(string_view relative);

/// The path of another program of the same build: `ProgramPath("kelm-server")`.
string ProgramPath(string_view name);

} // namespace kelm
