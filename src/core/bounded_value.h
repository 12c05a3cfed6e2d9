#pragma once

#include "base/event.h"
#include "base/types.h"

#include <type_traits>

namespace kelm {

/// A number kept within fixed bounds, with an event that fires on every write, also one that leaves the value
/// as it was. Subclasses say how a value is clamped and how two are added and subtracted; every change goes
/// through `SetValue`, which clamps, stores and then raises `OnChanged`.
template <class T>
class ValueBase {
public:
    Event<> OnChanged;

    virtual ~ValueBase() = default;

    T Value() const { return m_value; }
    T Min() const { return m_min; }
    T Max() const { return m_max; }

    /// Back to the initial value.
    void Init() { SetValue(m_init); }
    void SetValue(T value) {
        m_value = Clamp(value);
        OnChanged();
    }
    void AddValue(T amount) { SetValue(Add(m_value, amount)); }
    void SubValue(T amount) { SetValue(Sub(m_value, amount)); }
    void RemoveAllEvent() { OnChanged.Clear(); }

    /// `value` brought within the bounds.
    virtual T Clamp(T value) const = 0;
    /// The sum and the difference, not yet clamped.
    virtual T Add(T value, T amount) const = 0;
    virtual T Sub(T value, T amount) const = 0;

protected:
    /// A subclass calls `SetValue(init)` once it can clamp, before anyone can listen.
    ValueBase(T init, T min, T max) : m_init(init), m_min(min), m_max(max) {}

private:
    T m_value{}, m_init{}, m_min{}, m_max{};
};

/// A gauge of the live. Float and signed sums and differences are plain; `SetValue` then clamps them. An
/// unsigned one stops at the gauge's own bounds, since it cannot go below 0: an amount larger than the room
/// left fills the gauge, and taking more than it holds empties it.
template <class T>
class BoundedValue final : public ValueBase<T> {
public:
    BoundedValue(T init, T min, T max) requires std::is_signed_v<T> : BoundedValue(Bounds{init, min, max}) {}
    /// From `min` to `max`, starting at 0.
    BoundedValue(T min, T max) requires std::is_signed_v<T> : BoundedValue(Bounds{0, min, max}) {}
    /// From 0 to `max`, starting at `init`.
    BoundedValue(T init, T max) requires std::is_unsigned_v<T> : BoundedValue(Bounds{init, 0, max}) {}
    explicit BoundedValue(T max) requires std::is_unsigned_v<T> : BoundedValue(Bounds{0, 0, max}) {}

    T Clamp(T value) const override {
        return value < this->Min() ? this->Min() : value > this->Max() ? this->Max() : value;
    }
    T Add(T value, T amount) const override {
        if constexpr (std::is_unsigned_v<T>)
            return amount > this->Max() || value > this->Max() - amount ? this->Max() : value + amount;
        else if constexpr (std::is_integral_v<T>)
            return Wrapped(Unsigned(value) + Unsigned(amount)); // wraps, as two's complement does
        else
            return value + amount;
    }
    T Sub(T value, T amount) const override {
        if constexpr (std::is_unsigned_v<T>)
            return amount > value ? this->Min() : value - amount;
        else if constexpr (std::is_integral_v<T>)
            return Wrapped(Unsigned(value) - Unsigned(amount));
        else
            return value - amount;
    }

private:
    using Unsigned = std::make_unsigned_t<std::conditional_t<std::is_integral_v<T>, T, int>>;
    struct Bounds {
        T init, min, max;
    };

    explicit BoundedValue(Bounds bounds) : ValueBase<T>(bounds.init, bounds.min, bounds.max) {
        this->SetValue(bounds.init);
    }

    /// Back to the signed type, modulo 2^32 (well defined since C++20).
    static T Wrapped(Unsigned value) { return static_cast<T>(value); }
};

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
