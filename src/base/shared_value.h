#pragma once

#include "base/ptr.h"

namespace kelm {

/// A nested value that copies of its holder share: copying the holder copies the handle, so a change made
/// through one copy shows in all. Assigning a value gives the holder a value of its own and leaves the
/// others theirs. Never empty: a new one holds a default value.
///
/// JSON writes and reads it as the value itself; what is read goes into a value of its own.
template <class T>
class SharedValue {
public:
    SharedValue() : m_value(New<T>()) {}
    SharedValue(T value) : m_value(New<T>(std::move(value))) {}
    /// Shares a value that is held already. An empty `value` throws: a holder is never empty.
    SharedValue(Ptr<T> value) : m_value(std::move(value)) { static_cast<void>(*m_value); }

    SharedValue& operator=(T value) {
        m_value = New<T>(std::move(value));
        return *this;
    }

    T& operator*() const { return *m_value; }
    T* operator->() const { return m_value.operator->(); }
    /// Always true; generic code reads the value as an optional one that is always there.
    explicit operator bool() const { return true; }

    /// Whether both holders share one value.
    bool IsSharedWith(const SharedValue& other) const { return m_value == other.m_value; }
    /// The value itself, for a holder that keeps it, or a part of it, past this one.
    const Ptr<T>& Shared() const { return m_value; }
    /// Gives this holder a copy of its value, so that changes made through it reach no other holder.
    void Detach() { m_value = New<T>(*m_value); }

private:
    Ptr<T> m_value;
};

} // namespace kelm
