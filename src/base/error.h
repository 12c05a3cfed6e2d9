#pragma once

#include "base/types.h"

#include <fmt/core.h>
#include <stdexcept>
#include <type_traits>

namespace kelm {

enum class ErrorKind {
    Argument,
    ArgumentNull,
    ArgumentOutOfRange,
    Index,
    NullReference,
    KeyNotFound,
    Format,
    Overflow,
    DivideByZero,
    InvalidOperation,
    InvalidData, ///< A file or message is damaged.
    Io,
    NotSupported,
    NotImplemented,
    Invocation, ///< A callback asked on its own failed; the failure is nested in the error.
};

/// The one exception type of the game. The frame loop catches it per hook and logs it.
class Error : public std::runtime_error {
public:
    Error(ErrorKind kind, const string& message) : std::runtime_error(message), m_kind(kind) {}

    ErrorKind Kind() const { return m_kind; }

private:
    ErrorKind m_kind;
};

namespace detail {
[[noreturn]] void Throw(ErrorKind kind, fmt::string_view format, fmt::format_args args);
[[noreturn]] void ThrowEmpty(const char* prettyFunction);
[[noreturn]] void ThrowIndex(size_t index, size_t size);
} // namespace detail

template <class... Args>
[[noreturn]] void Throw(ErrorKind kind, fmt::format_string<Args...> format, Args&&... args) {
    detail::Throw(kind, format, fmt::make_format_args(args...));
}

namespace detail {
/// An absent callback (an empty `Func`, a null function pointer) fails at the first call that needs it.
template <class F>
void RequireCallback(const F& callback) {
    if constexpr (std::is_constructible_v<bool, const F&>)
        if (!static_cast<bool>(callback)) Throw(ErrorKind::NullReference, "there is no callback to call");
}
} // namespace detail

} // namespace kelm
