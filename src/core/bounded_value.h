#pragma once

#include "base/event.h"
#include "base/types.h"

#include <type_traits>

namespace kelm {

/// A gauge: a number kept within fixed bounds. `OnChanged` fires on every write, also one that leaves the
/// value as it was.
template <class T>
class BoundedValue {
public:
    Event<> OnChanged;

    BoundedValue(T init, T min, T max) : m_init(init), m_min(min), m_max(max), m_value(Clamp(init)) {}

    T Value() const { return m_value; }
    T Min() const { return m_min; }
    T Max() const { return m_max; }

    /// Back to the initial value.
    void Init() { Store(m_init); }
    void SetValue(T value) { Store(value); }
    void AddValue(T amount) { Store(Wide(m_value) + Wide(amount)); }
    void SubValue(T amount) { Store(Wide(m_value) - Wide(amount)); }
    void RemoveAllEvent() { OnChanged.Clear(); }

private:
    /// Integer sums stop at the bounds instead of wrapping.
    using Wide = std::conditional_t<std::is_integral_v<T>, i64, T>;

    T Clamp(Wide value) const { return value < m_min ? m_min : value > m_max ? m_max : T(value); }
    void Store(Wide value) {
        m_value = Clamp(value);
        OnChanged();
    }

    T m_init, m_min, m_max, m_value;
};

using FloatValue = BoundedValue<float>;
using IntValue = BoundedValue<i32>;
using UintValue = BoundedValue<u32>;

} // namespace kelm
