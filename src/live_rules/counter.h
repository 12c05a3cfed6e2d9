#pragma once

#include "base/event.h"

#include <algorithm>
#include <utility>

namespace kelm {

/// A count within bounds.
class Counter {
public:
    /// A real change raises `OnAdd` or `OnSub`, then `OnChanged`. `Init` raises only `OnReset`.
    Event<> OnAdd, OnSub, OnChanged, OnReset;

    Counter(int min, int max) : Counter(min, min, max) {}
    Counter(int init, int min, int max) : m_init(init), m_min(min), m_max(max), m_value(init) {}

    int Value() const { return m_value; }
    int MinValue() const { return m_min; }
    int MaxValue() const { return m_max; }
    bool IsMin() const { return m_value == m_min; }
    bool IsMax() const { return m_value == m_max; }

    void Init() {
        m_value = m_init;
        OnReset();
    }

    // Each answers whether the count changed.
    bool SetValue(int value) {
        const int before = std::exchange(m_value, std::max(m_min, std::min(value, m_max)));
        if (m_value == before) return false;
        (m_value > before ? OnAdd : OnSub)();
        OnChanged();
        return true;
    }
    bool Increment() { return !IsMax() && SetValue(m_value + 1); }
    bool Decrement() { return !IsMin() && SetValue(m_value - 1); }

    /// Drops the listeners.
    void Dispose() {
        OnAdd.Clear();
        OnSub.Clear();
        OnChanged.Clear();
        OnReset.Clear();
    }

private:
    int m_init, m_min, m_max, m_value;
};

} // namespace kelm
