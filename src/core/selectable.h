#pragma once

#include "base/action.h"
#include "base/error.h"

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
    explicit Selectable(T value) : _value(std::move(value)) {}
    virtual ~Selectable() = default;

    const T& Value() const { return _value; }

    /// Announces always, also when the value is the one already held.
    void SetValue(T value) {
        _value = std::move(value);
        OnChanged();
    }
    void SetValueIfNotEqual(T value) {
        if (!(_value == value)) SetValue(std::move(value));
    }
    void SetValueWithoutCallback(T value) { _value = std::move(value); }

    /// Drops `mChanged`; the value stays.
    void Dispose() { mChanged = {}; }

protected:
    virtual void DoOnChanged() {}

private:
    void OnChanged() {
        mChanged();
        DoOnChanged();
    }

    T _value{};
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

/// Counters and carousels over an index. Each offers its new value through `SetValueIfNotEqual`, so it
/// announces only when the value changes.
namespace SelectableExtensions {

inline void Next(Selectable<int>& self) {
    self.SetValueIfNotEqual(self.Value() + 1);
}
inline void Next(Selectable<int>& self, int max) {
    self.SetValueIfNotEqual(std::min(self.Value() + 1, max));
}
inline void Back(Selectable<int>& self, int min) {
    self.SetValueIfNotEqual(std::max(self.Value() - 1, min));
}

namespace detail {
inline int Remainder(int dividend, int max) {
    if (max == 0) Throw(ErrorKind::DivideByZero, "a loop over no index");
    return dividend % max;
}
} // namespace detail

/// The next index of `max`, from the last back to 0. `max` is the length of a list that is not empty.
inline void NextLoop(Selectable<int>& self, int max) {
    self.SetValueIfNotEqual(detail::Remainder(max + self.Value() + 1, max));
}
/// The index before, from 0 round to the last.
inline void BackLoop(Selectable<int>& self, int max) {
    self.SetValueIfNotEqual(detail::Remainder(max + self.Value() - 1, max));
}

} // namespace SelectableExtensions

} // namespace kelm
