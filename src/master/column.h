#pragma once

#include "base/type_info.h"

namespace kelm {

/// One column of a master table, for code that treats them all alike.
struct MasterColumn {
    string_view name;     ///< The getter's, as "MaxStamina".
    string_view rawField; ///< The raw cell's, as "_maxStamina".
    const TypeInfo* type;
};

} // namespace kelm
