#pragma once

#include "base/type_info.h"
#include "platform/scene/component_type.h"

namespace kelm {

/// "key:value" for each described field of a record (`KELM_MEMBERS`, `KELM_FIELDS`), in order, joined by
/// `separator`: numbers and texts as they stand, True or False, enums by name, an absent value as nothing, a
/// reference by the text of what it points at (`Object::OwnText`), and anything else with no text of its
/// own (lists and records too) by the name of its type. For log lines.
string ToStringFields(const void* record, const TypeInfo& type, string_view separator = ",");

/// A component lists the fields of its own class, also when it is handed over as one of its bases; one of a
/// class that is not registered lists those of the type it is handed over as.
template <class T>
string ToStringFields(const T& record, string_view separator = ",") {
    if constexpr (std::derived_from<T, Component>) {
        if (const ComponentType* type = ComponentType::Of(record); type && typeid(record) != typeid(T))
            return type->record ? ToStringFields(ComponentType::AddressOf(record), *type->record, separator)
                                : string();
    }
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
