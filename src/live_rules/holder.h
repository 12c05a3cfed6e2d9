#pragma once

#include "base/types.h"

#include <optional>
#include <utility>

namespace kelm {

/// One slot for a value that waits to be taken: a side's pending appeal.
template <class T>
class Holder {
public:
    void SetData(T value) { m_data = std::move(value); }
    /// The value, or nothing while the slot is empty.
    const std::optional<T>& GetData() const { return m_data; }
    bool HasData() const { return m_data.has_value(); }
    void Clear() { m_data.reset(); }
    /// Gives the value, or nothing, and leaves the slot empty.
    std::optional<T> GetAndClearData() { return std::exchange(m_data, std::nullopt); }

private:
    std::optional<T> m_data;
};

} // namespace kelm
