#pragma once

#include "base/object.h"

namespace kelm {

/// A weak reference: it tests false once its target is destroyed, and following it then throws.
/// `T` is an `Object` or an interface that one implements, and may be incomplete in a header.
template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target) : m_target(target), m_watch(CountsOf(target)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : m_target(other.Get()), m_watch(other.m_watch) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ptr<U>& owner)
        : m_target(owner.Get()), m_watch(owner.m_share.Get()) {}

    /// Null when empty or destroyed.
    T* Get() const { return m_watch.IsAlive() ? m_target : nullptr; }
    T* operator->() const {
        if (!m_target || !m_watch.IsAlive()) detail::ThrowEmpty(__PRETTY_FUNCTION__);
        return m_target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset() { *this = Ref(); }

    /// Keeps a living target in memory for as long as the result is held.
    Ptr<T> Lock() const { return {Get(), m_watch.Pin()}; }

    /// Empty when the target is not a `U`.
    template <class U>
    Ref<U> As() const {
        Ref<U> result;
        result.m_target = dynamic_cast<U*>(Get());
        result.m_watch = m_watch;
        return result;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    template <class U>
    static detail::Counts* CountsOf(U* target) {
        if (!target) return nullptr;
        if constexpr (std::is_base_of_v<Object, U>) {
            return target->LifeCounts();
        } else {
            return dynamic_cast<const Object&>(*target).LifeCounts();
        }
    }

    T* m_target = nullptr;
    detail::Watch m_watch;
};

template <class T>
Ref(T*) -> Ref<T>;

/// A reference field that a layout may leave unbound. A plain `Ref` field must be bound.
template <class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    OptionalRef() = default;
    OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};

} // namespace kelm
