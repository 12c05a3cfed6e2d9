#pragma once

#include "base/type_info.h"

namespace kelm {

/// "key:value" for each described field of a record (`KELM_MEMBERS`, `KELM_FIELDS`), in order, joined by
/// `separator`: numbers and texts as they stand, enums by name, anything else as JSON. For log lines.
string ToStringFields(const void* record, const TypeInfo& type, string_view separator = ",");

template <class T>
string ToStringFields(const T& record, string_view separator = ",") {
    return ToStringFields(&record, TypeOf<T>(), separator);
}

/// The fields joined by ",", then `separator`, then the computed members. A record describes only fields,
/// so the second half is empty and the separator ends the text.
template <class T>
string ToStringReflection(const T& record, string_view separator = ",") {
    return ToStringFields(record) + string(separator);
}

} // namespace kelm
