#pragma once

#include "base/type_info.h"

namespace kelm {

/// Makes the field tables of a type and of every record inside it, so that a record that repeats a field's
/// name or its JSON key stops the start of the program, rather than the first screen or reply that reads it.
/// Throws an error that names the record and the key.
void DescribeAll(const TypeInfo& type);

} // namespace kelm
