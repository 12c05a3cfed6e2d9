#pragma once

#include "core/json.h"

namespace kelm {

/// Marks a record that travels or is dumped as JSON. It has no operations of its own; a holder of it knows
/// the record's type, as `JsonRecord` does.
class IJson {
public:
    virtual ~IJson() = default;
};

/// A record carrying the mark.
template <class Record>
class JsonRecord final : public IJson {
public:
    JsonRecord() = default;
    explicit JsonRecord(Record data) : m_data(std::move(data)) {}
    const Record& Data() const { return m_data; }
    void Set(Record data) { m_data = std::move(data); }

private:
    Record m_data{};
};

} // namespace kelm

namespace kelm::JsonManager {

/// Over several lines, for people, under the keys and with the 64-bit integers that are asked for.
string ToIndentJson(const void* value, const TypeInfo& type, Keys keys, Wide wide);

template <class T>
string ToIndentJson(const T& value, Keys keys, Wide wide) {
    return ToIndentJson(&value, TypeOf<T>(), keys, wide);
}

} // namespace kelm::JsonManager

/// A record as indented JSON for logs and debug views, under its fields' names and with a 64-bit integer as a
/// plain number, and with its escapes resolved: a line break in a text shows as one, a quote as a quote. It
/// is for reading only, and is not parsed back.
namespace kelm::IJsonExt {

string ToJson(const void* value, const TypeInfo& type);
/// Indented JSON made readable as `ToJson` makes it: its escapes resolved, the text in Shift-JIS.
string Readable(string_view indentedJson);

template <class T>
string ToJson(const T& value) {
    return ToJson(&value, TypeOf<T>());
}

} // namespace kelm::IJsonExt
