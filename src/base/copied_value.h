#pragma once

#include "base/shared_value.h"

namespace kelm {

/// A nested value that a copy of its holder copies, where a `SharedValue` would share it: the copy gets a
/// value of its own. A record made of the holder can still share the value, by taking it as a `SharedValue`.
///
/// JSON writes and reads it as the value itself, as it does a `SharedValue`.
template <class T>
class CopiedValue : public SharedValue<T> {
public:
    using SharedValue<T>::SharedValue;
    CopiedValue() = default;
    CopiedValue(const CopiedValue& other) : SharedValue<T>(T(*other)) {}
    CopiedValue(CopiedValue&&) noexcept = default;
    CopiedValue& operator=(const CopiedValue& other) {
        SharedValue<T>::operator=(T(*other));
        return *this;
    }
    CopiedValue& operator=(CopiedValue&&) noexcept = default;
    ~CopiedValue() = default;
};

} // namespace kelm
