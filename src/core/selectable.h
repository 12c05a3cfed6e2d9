#pragma once

#include "base/action.h"

#include <algorithm>
#include <concepts>
#include <utility>

namespace kelm {

/// A value that tells one listener when it is set: the selected tab, a scene's state, an on/off switch.
/// The listener runs inside the write and may write again.
template <class T>
class Selectable {
public:
    Action<> mChanged;

    Selectable() = default;
    explicit Selectable(T value) : m_value(std::move(value)) {}
    virtual ~Selectable() = default;

    const T& Value() const { return m_value; }

    /// Announces always, also when the value is the one already held.
    void SetValue(T value) {
        m_value = std::move(value);
        mChanged();
        DoOnChanged();
    }
    void SetValueIfNotEqual(T value) {
        if (!(m_value == value)) SetValue(std::move(value));
    }
    void SetValueWithoutCallback(T value) { m_value = std::move(value); }

    /// Drops `mChanged`; the value stays.
    void Dispose() { mChanged = {}; }

    // Counters and carousels. Each announces only when the value changes; a loop over nothing stays put.
    void Next() requires std::same_as<T, int> { SetValueIfNotEqual(m_value + 1); }
    void Next(int max) requires std::same_as<T, int> { SetValueIfNotEqual(std::min(m_value + 1, max)); }
    void Back(int min) requires std::same_as<T, int> { SetValueIfNotEqual(std::max(m_value - 1, min)); }
    void NextLoop(int count) requires std::same_as<T, int> { Loop(+1, count); }
    void BackLoop(int count) requires std::same_as<T, int> { Loop(-1, count); }

protected:
    virtual void DoOnChanged() {}

private:
    void Loop(int step, int count) {
        if (count > 0) SetValueIfNotEqual((count + m_value + step) % count);
    }

    T m_value{};
};

/// After `mChanged`, every announcement runs the one of the two listeners that fits the value held by then.
class SelectableBool final : public Selectable<bool> {
public:
    Action<> mChangedTrue;
    Action<> mChangedFalse;

    using Selectable::Selectable;

    void Not() { SetValue(!Value()); }
    void True() { SetValue(true); }
    void False() { SetValue(false); }

private:
    void DoOnChanged() override { (Value() ? mChangedTrue : mChangedFalse)(); }
};

} // namespace kelm
