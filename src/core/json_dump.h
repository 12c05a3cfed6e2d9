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

/// A record as indented JSON for logs and debug views, with its escapes resolved: a line break in a text
/// shows as one, a quote as a quote. It is for reading only, and is not parsed back.
namespace kelm::IJsonExt {

string ToJson(const void* value, const TypeInfo& type);

template <class T>
string ToJson(const T& value) {
    return ToJson(&value, TypeOf<T>());
}

} // namespace kelm::IJsonExt
