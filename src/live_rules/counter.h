#pragma once

#include "base/action.h"

#include <algorithm>
#include <utility>

namespace kelm {

/// A count within bounds. A real change calls `OnAdd` or `OnSub`, then `OnChanged`; `Init` calls only
/// `OnReset`. Each holds one callback, which a later one replaces.
class Counter {
public:
    Counter(int min, int max) : Counter(min, min, max) {}
    Counter(int init, int min, int max)
        : m_initValue(init), m_minValue(min), m_maxValue(max), m_value(init) {}

    int Value() const { return m_value; }
    int MinValue() const { return m_minValue; }
    int MaxValue() const { return m_maxValue; }
    bool IsMin() const { return m_value == m_minValue; }
    bool IsMax() const { return m_value == m_maxValue; }

    void OnChanged(Action<> onChanged) { m_onChanged = std::move(onChanged); }
    void OnAdd(Action<> onAdd) { m_onAdd = std::move(onAdd); }
    void OnSub(Action<> onSub) { m_onSub = std::move(onSub); }
    void OnReset(Action<> onReset) { m_onReset = std::move(onReset); }

    void Init() {
        m_value = m_initValue;
        m_onReset();
    }

    // Each answers whether the count changed.
    bool SetValue(int value) {
        const int before = std::exchange(m_value, std::max(m_minValue, std::min(value, m_maxValue)));
        if (m_value == before) return false;
        (m_value > before ? m_onAdd : m_onSub)();
        m_onChanged();
        return true;
    }
    bool Increment() { return !IsMax() && SetValue(m_value + 1); }
    bool Decrement() { return !IsMin() && SetValue(m_value - 1); }

    /// Drops the callbacks.
    void Dispose() {
        m_onChanged = nullptr;
        m_onAdd = nullptr;
        m_onSub = nullptr;
        m_onReset = nullptr;
    }

private:
    int m_initValue, m_minValue, m_maxValue, m_value;
    Action<> m_onChanged, m_onAdd, m_onSub, m_onReset;
};

} // namespace kelm
