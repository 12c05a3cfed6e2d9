#pragma once

#include "core/json.h"

/// A record as indented JSON for logs and debug views, with its escapes resolved: a line break in a text
/// shows as one, a quote as a quote. It is for reading only, and is not parsed back.
namespace kelm::IJsonExt {

string ToJson(const void* value, const TypeInfo& type);

template <class T>
string ToJson(const T& value) {
    return ToJson(&value, TypeOf<T>());
}

} // namespace kelm::IJsonExt
