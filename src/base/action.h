#pragma once

#include "base/object.h"

#include <concepts>

namespace kelm {

namespace detail {

/// How a callback's argument travels: references as they are, everything else without a copy.
template <class T>
using Param = std::conditional_t<std::is_reference_v<T>, T, const T&>;

/// The object that a bound callback belongs to.
struct Binding {
    Binding() = default;
    Binding(const Object* owner, bool keeps);

    const Object* owner = nullptr;
    Watch watch;
    Share share; ///< Set for `Keep` only.

    bool IsExpired() const { return owner && !share.Get() && !watch.IsAlive(); }
};

/// The result of `Weak` and `Keep`; it converts to any `Func` that `function` fits.
template <class F>
struct Bound {
    Binding binding;
    F function;
};

template <class T, class M>
struct Method {
    T* self;
    M method;

    template <class... A>
    auto operator()(A&&... args) const -> decltype((self->*method)(static_cast<A&&>(args)...)) {
        return (self->*method)(static_cast<A&&>(args)...);
    }
};

template <class T, class F>
auto Bind(T* owner, F function, bool keeps) {
    if (!owner) ThrowEmpty(__PRETTY_FUNCTION__);
    if constexpr (std::is_member_function_pointer_v<F>) {
        return Bound<Method<T, F>>{Binding(owner, keeps), {owner, function}};
    } else {
        return Bound<F>{Binding(owner, keeps), std::move(function)};
    }
}

struct Closure {
    virtual ~Closure();

    u32 uses = 1;
    Binding binding;
};

/// The part of `Func` that does not depend on its signature.
class Callback {
public:
    Callback() = default;
    Callback(const Callback& other) : m_closure(other.m_closure) {
        if (m_closure) ++m_closure->uses;
    }
    Callback(Callback&& other) noexcept : m_closure(other.m_closure) { other.m_closure = nullptr; }
    Callback& operator=(Callback other) noexcept {
        std::swap(m_closure, other.m_closure);
        return *this;
    }
    ~Callback() {
        if (m_closure) Release();
    }

    /// False when empty, and for a `Weak` callback whose owner is destroyed.
    explicit operator bool() const { return m_closure && !m_closure->binding.IsExpired(); }

    /// The first argument of `Weak` or `Keep`; null for an unbound callback. For comparing only.
    const Object* Owner() const { return m_closure ? m_closure->binding.owner : nullptr; }

    /// True for copies of one callback.
    bool IsSame(const Callback& other) const { return m_closure == other.m_closure; }

protected:
    Closure* m_closure = nullptr;

private:
    void Release();
};

// An `Action` takes only functions without a result, so overloads on `Action` and `Func` stay apart.
template <class F, class R, class... Args>
concept CallableAs = !std::is_base_of_v<Callback, F> && requires(F & function, Param<Args>... args) {
    { function(static_cast<Param<Args>>(args)...) } -> std::convertible_to<R>;
};

} // namespace detail

template <class Signature>
class Func;

/// A callback. Copies share one closure, and calling allocates nothing. Calling an empty or expired
/// one does nothing and gives the result's default. It may replace or release itself while it runs.
template <class R, class... Args>
class Func<R(Args...)> : public detail::Callback {
public:
    Func() = default;
    Func(std::nullptr_t) {}
    template <detail::CallableAs<R, Args...> F>
    Func(F function) {
        m_closure = new Holder<F>(std::move(function));
    }
    template <detail::CallableAs<R, Args...> F>
    Func(detail::Bound<F> bound) : Func(std::move(bound.function)) {
        m_closure->binding = std::move(bound.binding);
    }

    R operator()(detail::Param<Args>... args) const {
        if (!*this) {
            if constexpr (std::is_void_v<R> || std::is_default_constructible_v<R>) {
                return R();
            } else {
                detail::ThrowEmpty("T = a callback");
            }
        }
        const Callback running = *this;
        const detail::Share owner = m_closure->binding.watch.Pin();
        return static_cast<Invoker*>(m_closure)->Invoke(static_cast<detail::Param<Args>>(args)...);
    }

    /// Empties this slot and gives what was in it: `m_onClosed.Take()();` is safe against re-entry.
    Func Take() { return std::move(*this); }

    bool operator==(const Func& other) const { return IsSame(other); }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    struct Invoker : detail::Closure {
        virtual R Invoke(detail::Param<Args>... args) = 0;
    };

    template <class F>
    struct Holder final : Invoker {
        explicit Holder(F&& function) : function(std::move(function)) {}
        R Invoke(detail::Param<Args>... args) override {
            return function(static_cast<detail::Param<Args>>(args)...);
        }
        F function;
    };
};

template <class... Args>
using Action = Func<void(Args...)>;

/// Binds a lambda (which may capture `this`) or a member function to an object. The callback is
/// dropped once the object is destroyed: for buttons, subscriptions, waits, and an object's own fields.
template <class T, class F>
auto Weak(T* owner, F function) {
    return detail::Bind(owner, std::move(function), false);
}

/// Like `Weak`, but the callback keeps the object's memory and runs even after the object is destroyed:
/// for steps and completions. Left in a field of that same object it would keep it for ever.
template <class T, class F>
auto Keep(T* owner, F function) {
    return detail::Bind(owner, std::move(function), true);
}

/// The same for an owner held by a `Ref` or `Ptr`.
template <class Handle, class F, class = typename Handle::element_type>
auto Weak(const Handle& owner, F function) {
    return Weak(owner.Get(), std::move(function));
}
template <class Handle, class F, class = typename Handle::element_type>
auto Keep(const Handle& owner, F function) {
    return Keep(owner.Get(), std::move(function));
}

} // namespace kelm
