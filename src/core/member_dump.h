#pragma once

#include "base/runtime_record.h"
#include "core/format.h"

namespace kelm {

namespace ObjectExtensions {
/// Between the entries of a dump.
inline constexpr string_view SEPARATOR = ",";
/// One entry: the member's name, then its value.
inline constexpr string_view FORMAT = "{0}:{1}";
} // namespace ObjectExtensions

/// "name:value" for each described field of a record (`KELM_MEMBERS`, `KELM_FIELDS`), in order, joined by
/// `separator`: the name as declared (not its key in JSON), numbers and texts as they stand, True or False,
/// enums by name, an absent value as nothing, a reference by the text of what it points at
/// (`Object::OwnText`), and anything else with no text of its own (lists and records too) by the name of its
/// type. A value that is not a record has no fields, and gives "". For log lines.
string ToStringFields(const void* record, const TypeInfo& type,
                      string_view separator = ObjectExtensions::SEPARATOR);

/// The fields of the class that `record` is at run time, also when it is handed over as one of its bases,
/// where that class is known (`RuntimeRecordOf`); else those of the type it is handed over as.
template <class T>
string ToStringFields(const T& record, string_view separator = ObjectExtensions::SEPARATOR) {
    if constexpr (std::is_polymorphic_v<T>) {
        if (const TypeInfo* type = RuntimeRecordOf(typeid(record)))
            return ToStringFields(dynamic_cast<const void*>(&record), *type, separator);
    }
    if constexpr (Record<T>) {
        return ToStringFields(&record, TypeOf<T>(), separator);
    } else {
        return string();
    }
}

/// "name:text" for each readable property of a record, in order, joined by `separator`. A type lists its
/// properties with `Properties()`, a range of (name, text) pairs read once per call; without it there are
/// none.
template <class T>
string ToStringProperties(const T& record, string_view separator = ObjectExtensions::SEPARATOR) {
    string dump;
    if constexpr (requires { record.Properties(); }) {
        string_view gap;
        for (const auto& [name, text] : record.Properties()) {
            dump.append(gap).append(FormatWith(ObjectExtensions::FORMAT, name, text));
            gap = separator;
        }
    }
    return dump;
}

/// The fields, then `separator`, then the properties, each half joined by ","; the separator stands also
/// when a half is empty.
template <class T>
string ToStringReflection(const T& record, string_view separator = ObjectExtensions::SEPARATOR) {
    return ToStringFields(record) + string(separator) + ToStringProperties(record);
}

namespace ObjectExtensions {
using kelm::FormatWithComma;
using kelm::SnakeToLowerCamel;
using kelm::SnakeToUpperCamel;
using kelm::ToStringFields;
using kelm::ToStringProperties;
using kelm::ToStringReflection;
} // namespace ObjectExtensions

} // namespace kelm
