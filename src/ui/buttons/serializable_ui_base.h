#pragma once

#include "base/object.h"

namespace kelm {

/// The base of the typed button lists that a screen keeps among its layout-bound fields. The callbacks that a
/// list gives its buttons are bound to it, and are dropped with the screen that holds it.
struct SerializableUIBase : Object {};

} // namespace kelm
