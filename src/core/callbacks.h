#pragma once

#include "base/action.h"
#include "base/error.h"
#include "base/event.h"

// Questions about callbacks and events. Calling an empty `Func` already does nothing and gives the result's
// default, so `onClosed()` is safe as it stands. A `Func` holds one handler, so asking all or any of a
// predicate's handlers is calling it; an `Event` holds many and gives no result.

namespace kelm {

/// Calls `callback`, or `fallback` without arguments when `callback` is empty. Throws when both are.
template <class... Args>
void CallOrDefault(const Action<Args...>& callback, detail::Param<Args>... args, const Action<>& fallback) {
    if (callback) return callback(args...);
    if (!fallback) Throw(ErrorKind::NullReference, "neither a callback nor its fallback is set");
    fallback();
}

template <class R, class... Args>
R CallOrDefault(const Func<R(Args...)>& callback, detail::Param<Args>... args, R fallback) {
    return callback ? callback(args...) : fallback;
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
template <class Handlers>
requires requires(const Handlers& handlers) {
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

} // namespace kelm
