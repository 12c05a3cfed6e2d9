#pragma once

#include "base/list.h"

namespace kelm {

/// The rows of the enum and yes/no texts that an accessor would ask for in vain, and the rows that no
/// accessor asks for.
List<string> FindMissingEnumTexts();

} // namespace kelm
