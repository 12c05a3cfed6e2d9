#pragma once

#include "base/type_info.h"

namespace kelm {

/// "key:value" for each described field of a record (`KELM_MEMBERS`, `KELM_FIELDS`), in order, joined by
/// `separator`: numbers and texts as they stand, True or False, enums by name, an absent value as nothing,
/// a reference by the type of what it points at, lists and records as JSON, and anything else with no text
/// of its own by the name of its type. For log lines.
string ToStringFields(const void* record, const TypeInfo& type, string_view separator = ",");

template <class T>
string ToStringFields(const T& record, string_view separator = ",") {
    return ToStringFields(&record, TypeOf<T>(), separator);
}

/// "name:text" for each readable property of a record, in order, joined by `separator`. A type lists its
/// properties with `Properties()`, a range of (name, text) pairs read once per call; without it there are
/// none.
template <class T>
string ToStringProperties(const T& record, string_view separator = ",") {
    string dump;
    if constexpr (requires { record.Properties(); }) {
        string_view gap;
        for (const auto& [name, text] : record.Properties()) {
            dump.append(gap).append(name).append(":").append(text);
            gap = separator;
        }
    }
    return dump;
}

/// The fields, then `separator`, then the properties, each half joined by ","; the separator stands also
/// when a half is empty.
template <class T>
string ToStringReflection(const T& record, string_view separator = ",") {
    return ToStringFields(record) + string(separator) + ToStringProperties(record);
}

} // namespace kelm
