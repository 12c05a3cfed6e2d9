#pragma once

#include "base/action.h"
#include "base/error.h"
#include "base/event.h"
#include "base/list.h"

#include <algorithm>
#include <exception>
#include <ranges>

// Calls of and questions about callbacks and events. Calling an empty `Func` already does nothing and gives
// the result's default; `Call` says so at the call, or names the result to give instead. A `Func` holds one
// handler; an `Event` holds many and gives no result.

namespace kelm {

/// Calls `action`, passing over an empty or expired one.
template <class... Args>
void Call(const Action<Args...>& action, detail::Param<Args>... args) {
    if (action) action(args...);
}
template <class... Args>
void Call(const Event<Args...>& action, detail::Param<Args>... args) {
    action(args...);
}

/// What `self` gives, or `result` when it is empty.
template <class R, class... Args>
R Call(const Func<R(Args...)>& self, detail::Param<Args>... args, R result) {
    return self ? self(args...) : std::move(result);
}

/// Calls `callback`, or `fallback` without arguments when `callback` is empty. Throws when both are.
template <class... Args>
void CallOrDefault(const Action<Args...>& callback, detail::Param<Args>... args, const Action<>& fallback) {
    if (callback) return callback(args...);
    if (!fallback) Throw(ErrorKind::NullReference, "neither a callback nor its fallback is set");
    fallback();
}
/// The same for an event: one without handlers is an absent callback.
template <class... Args>
void CallOrDefault(const Event<Args...>& callback, detail::Param<Args>... args, const Action<>& fallback) {
    if (!callback.IsEmpty()) return callback(args...);
    if (!fallback) Throw(ErrorKind::NullReference, "neither a callback nor its fallback is set");
    fallback();
}

/// A predicate with several subscribers, asked in the order they were added. A subscriber whose owner is
/// destroyed has left it.
template <class... Args>
using Predicates = List<Func<bool(Args...)>>;

namespace detail {

template <class... Args>
int LivingCount(const Predicates<Args...>& self) {
    return static_cast<int>(
        std::ranges::count_if(self, [](const auto& subscriber) { return bool(subscriber); }));
}

/// One subscriber's answer; its failure reaches the caller as an invocation error with the failure nested.
template <class... Args>
bool Ask(const Func<bool(Args...)>& subscriber, Param<Args>... args) {
    try {
        return subscriber(args...);
    } catch (const std::exception& failure) {
        std::throw_with_nested(
            Error(ErrorKind::Invocation, fmt::format("a predicate failed: {}", failure.what())));
    }
}

/// Asks each subscriber of a copy of `self` by itself, in order, until one answers `stopAt`. A predicate
/// whose every subscriber has left is as absent as an empty one.
template <bool stopAt, class... Args>
bool AskEach(const Predicates<Args...>& self, Param<Args>... args) {
    if (LivingCount(self) == 0) Throw(ErrorKind::NullReference, "there is no predicate to ask");
    const Predicates<Args...> subscribers = self;
    for (size_t index = 0; index < subscribers.size(); ++index) {
        const Func<bool(Args...)>& subscriber = subscribers[index];
        if (subscriber && Ask<Args...>(subscriber, args...) == stopAt) return stopAt;
    }
    return !stopAt;
}

} // namespace detail

/// Whether all of a predicate's subscribers answer true: the walk stops at the first false. An empty one
/// throws before anything is asked.
template <class... Args>
bool All(const Predicates<Args...>& self, detail::Param<Args>... args) {
    return detail::AskEach<false, Args...>(self, args...);
}
/// Whether any of a predicate's subscribers answers true: the walk stops at the first true.
template <class... Args>
bool Any(const Predicates<Args...>& self, detail::Param<Args>... args) {
    return detail::AskEach<true, Args...>(self, args...);
}
/// A `Func` holds one handler, so both are its answer; an empty one throws before anything is asked.
template <class... Args>
bool All(const Func<bool(Args...)>& self, detail::Param<Args>... args) {
    if (!self) Throw(ErrorKind::NullReference, "there is no predicate to ask");
    return detail::Ask<Args...>(self, args...);
}
template <class... Args>
bool Any(const Func<bool(Args...)>& self, detail::Param<Args>... args) {
    if (!self) Throw(ErrorKind::NullReference, "there is no predicate to ask");
    return detail::Ask<Args...>(self, args...);
}

/// The number of handlers; throws for an empty callback.
template <class Signature>
int GetLength(const Func<Signature>& callback) {
    if (!callback) Throw(ErrorKind::NullReference, "there is no callback to count");
    return 1;
}
/// An event without handlers is an absent callback.
template <class... Args>
int GetLength(const Event<Args...>& event) {
    if (event.IsEmpty()) Throw(ErrorKind::NullReference, "there is no callback to count");
    return event.Count();
}
template <class... Args>
int GetLength(const Predicates<Args...>& self) {
    const int count = detail::LivingCount(self);
    if (count == 0) Throw(ErrorKind::NullReference, "there is no predicate to count");
    return count;
}

/// The number of living handlers: 0 or 1 for a callback.
template <class Signature>
int GetLengthIfNotNull(const Func<Signature>& callback) {
    return callback ? 1 : 0;
}
template <class... Args>
int GetLengthIfNotNull(const Event<Args...>& event) {
    return event.Count();
}

template <class Signature>
bool IsNullOrEmpty(const Func<Signature>& callback) {
    return !callback;
}
template <class... Args>
bool IsNullOrEmpty(const Event<Args...>& event) {
    return event.IsEmpty();
}
template <class... Args>
int GetLengthIfNotNull(const Predicates<Args...>& self) {
    return detail::LivingCount(self);
}
template <class... Args>
bool IsNullOrEmpty(const Predicates<Args...>& self) {
    return detail::LivingCount(self) == 0;
}
/// Sequences have their own, in core/sequence.h.
template <class Handlers>
requires(!std::ranges::range<const Handlers>) && requires(const Handlers& handlers) {
    IsNullOrEmpty(handlers);
}
bool IsNotNullOrEmpty(const Handlers& handlers) {
    return !IsNullOrEmpty(handlers);
}

/// Calls `Dispose` on a held object; an empty handle is passed over.
template <class Handle>
void DisposeIfNotNull(const Handle& held) {
    if (held) held->Dispose();
}

// The helpers above under the familiar names of their groups.
namespace ActionExtensions {
using kelm::Call;
using kelm::CallOrDefault;
} // namespace ActionExtensions
namespace FuncExtensions {
using kelm::All;
using kelm::Any;
using kelm::Call;
} // namespace FuncExtensions
namespace MulticastDelegateExtensions {
using kelm::GetLength;
using kelm::GetLengthIfNotNull;
using kelm::IsNotNullOrEmpty;
using kelm::IsNullOrEmpty;
} // namespace MulticastDelegateExtensions
namespace IDisposableExtensions {
using kelm::DisposeIfNotNull;
} // namespace IDisposableExtensions

} // namespace kelm
