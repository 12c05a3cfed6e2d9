#pragma once

#include "base/type_info.h"

/// Records (`KELM_MEMBERS`, `KELM_FIELDS`) and lists of them to JSON and back.
///
/// A record is an object with its fields' keys, in their order. An enum is its number, a 64-bit integer a
/// text of decimal digits as the wire carries it (read as a number too; `Wide::Number` writes a number), a
/// vector or colour an array, an empty `optional` or `Ptr` null; a `Ptr` or `SharedValue` of a record is
/// written exactly as the record itself. Reading passes over unknown keys and leaves a field that is missing
/// or null at its default. Text that is not JSON, or a value that does not fit its field, throws a format
/// error that names the place.
namespace kelm::JsonManager {

/// What a missing or null member means.
enum class Absent {
    Default, ///< The field keeps its default.
    /// As the wire reads messages: a missing nested record, list or 64-bit integer throws, the rest keep
    /// their defaults, and a null text in a list reads empty.
    Fails,
    /// As the real-time link reads its messages: a member of the message itself, a nested record or a list
    /// too, keeps its default; a payload record within it (a record with short keys) is read as `Fails`
    /// reads it; and a missing 64-bit integer throws at every depth, since the message carries it as a text
    /// and an absent one is no number.
    OwnDefaults,
};

/// Which name of a field a record's member carries.
enum class Keys {
    Wire,  ///< The field's key: the short one where it has one.
    Names, ///< The field's name as declared, as some API texts carry it.
};

/// How a 64-bit integer is written.
enum class Wide {
    Text,   ///< Its digits as a text, as the wire carries it.
    Number, ///< A plain number, as the device's saved records hold it.
};

string ToJson(const void* value, const TypeInfo& type, Keys keys = Keys::Wire, Wide wide = Wide::Text);
/// Over several lines, for people.
string ToIndentJson(const void* value, const TypeInfo& type);
/// After an error `value` may be partly filled.
void FromJson(string_view json, void* value, const TypeInfo& type, Absent absent = Absent::Default);

template <class T>
string ToJson(const T& value, Keys keys = Keys::Wire, Wide wide = Wide::Text) {
    return ToJson(&value, TypeOf<T>(), keys, wide);
}

template <class T>
string ToIndentJson(const T& value) {
    return ToIndentJson(&value, TypeOf<T>());
}

template <class T>
T FromJson(string_view json) {
    T value{};
    FromJson(json, &value, TypeOf<T>());
    return value;
}

/// A new record for a text that is empty or cannot be read.
template <class T>
T FromJsonOrDefault(string_view json) {
    try {
        return FromJson<T>(json);
    } catch (const Error&) {
        return T{};
    }
}

} // namespace kelm::JsonManager
