#pragma once

#include "base/error.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace kelm {

class Object;
template <class T>
class Ptr;
template <class T>
class Ref;

namespace detail {

/// The counts behind `Ptr` and `Ref`. They are not atomic: a value stays on the thread that made it.
struct Counts {
    u32 strong = 0;
    u32 weak = 1; ///< Watchers, plus one for the value while it is in memory.
    bool isAlive = true;
    bool isObject = false;
    void* value = nullptr;
    void (*deleter)(void*) = nullptr; ///< Null unless `New` made the value.
};

void DeleteValue(Counts* counts);

/// One share in a counted value. Free of the value's type, so that `Ptr<T>` costs little to compile.
class Share {
public:
    Share() = default;
    explicit Share(Counts* counts) : m_counts(counts) {
        if (counts) ++counts->strong;
    }
    Share(const Share& other) : Share(other.m_counts) {}
    Share(Share&& other) noexcept : m_counts(other.m_counts) { other.m_counts = nullptr; }
    Share& operator=(Share other) noexcept {
        std::swap(m_counts, other.m_counts);
        return *this;
    }
    ~Share() {
        if (m_counts && --m_counts->strong == 0) DeleteValue(m_counts);
    }

    Counts* Get() const { return m_counts; }

private:
    Counts* m_counts = nullptr;
};

Share Adopt(const Object* object, void* value, void (*deleter)(void*));
Share Adopt(const void* plain, void* value, void (*deleter)(void*));

} // namespace detail

/// Shared ownership of a record or object. Following an empty one throws. `T` may be incomplete.
template <class T>
class Ptr {
public:
    using element_type = T;

    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(const Ptr&) = default;
    Ptr(Ptr&& other) noexcept : m_value(other.m_value), m_share(std::move(other.m_share)) {
        other.m_value = nullptr;
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ptr(const Ptr<U>& other)
        : m_value(other.m_value), m_share(other.m_share) {}

    /// Points at `part` and keeps `whole` in memory: a member, or one row of a block of rows.
    template <class U>
    Ptr(const Ptr<U>& whole, T* part) : Ptr(part, whole.m_share) {}
    Ptr(T* value, const detail::Share& share) : m_value(value), m_share(value ? share : detail::Share()) {}

    Ptr& operator=(Ptr other) noexcept {
        m_value = other.m_value;
        m_share = std::move(other.m_share);
        return *this;
    }

    /// Null when empty.
    T* Get() const { return m_value; }
    T* operator->() const {
        if (!m_value) detail::ThrowEmpty(__PRETTY_FUNCTION__);
        return m_value;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return m_value != nullptr; }

    void Reset() { *this = nullptr; }
    u32 UseCount() const { return m_share.Get() ? m_share.Get()->strong : 0; }

    /// Empty when the value is not a `U`.
    template <class U>
    Ptr<U> As() const {
        return {dynamic_cast<U*>(m_value), m_share};
    }

    template <class U>
    bool operator==(const Ptr<U>& other) const {
        return m_value == other.Get();
    }
    bool operator==(const T* other) const { return m_value == other; }

private:
    template <class>
    friend class Ptr;
    template <class>
    friend class Ref;

    T* m_value = nullptr;
    detail::Share m_share;
};

template <class T, class... Args>
Ptr<T> New(Args&&... args) {
    using Value = std::remove_const_t<T>;
    Value* value = new Value(std::forward<Args>(args)...);
    return {value, detail::Adopt(value, value, [](void* self) { delete static_cast<Value*>(self); })};
}

} // namespace kelm

template <class T>
struct std::hash<kelm::Ptr<T>> {
    size_t operator()(const kelm::Ptr<T>& ptr) const { return std::hash<const void*>()(ptr.Get()); }
};
