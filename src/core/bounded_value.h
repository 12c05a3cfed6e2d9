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
    /// From `min` to `max`, starting at 0.
    BoundedValue(T min, T max) requires std::is_signed_v<T> : BoundedValue(0, min, max) {}
    /// From 0 to `max`, starting at `init`.
    BoundedValue(T init, T max) requires std::is_unsigned_v<T> : BoundedValue(init, 0, max) {}
    explicit BoundedValue(T max) requires std::is_unsigned_v<T> : BoundedValue(0, 0, max) {}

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

/// The name the rooms know it by.
template <class T>
using ValueBase = BoundedValue<T>;

using FloatValue = BoundedValue<float>;
using IntValue = BoundedValue<i32>;
using UintValue = BoundedValue<u32>;

/// Refills a gauge over time: `OneSecondAddValue` a second, times `Magnification`.
class AutoAdder {
public:
    float OneSecondAddValue = 0;
    float Magnification = 0;

    /// `data` must outlive the adder, or be let go by `Clear`.
    void SetData(FloatValue* data, float oneSecondAddValue, float magnification) {
        m_data = data;
        OneSecondAddValue = oneSecondAddValue;
        Magnification = magnification;
    }
    void Clear() { m_data = nullptr; }
    void Update(float deltaTime) {
        if (m_data) m_data->AddValue(OneSecondAddValue * deltaTime * Magnification);
    }

private:
    FloatValue* m_data = nullptr;
};

} // namespace kelm
