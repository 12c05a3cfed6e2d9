#pragma once

#include "base/error.h"
#include "base/log.h"
#include "base/ref.h"
#include "core/format.h"

namespace kelm {
class SceneNode;
}

/// Checks for development code. A form with a condition does nothing, not even its formatting, while the
/// condition holds; one without writes always. The placeholders are those of core/format.h. The condition is
/// a `bool` and nothing that converts to one, so that a text is never taken for a condition.
///
/// A message is a text, or any value that `FormatArg` prints (a number, a truth value, an enum). An entry
/// linked to a `context` names the path of that object, or says that it is gone.
namespace kelm::DebugUtils {

/// Stops at this line when a debugger is attached, as at a breakpoint; otherwise goes on.
void Break();

namespace detail {
/// " (at A/B/C)", or " (at a destroyed object)".
string ContextText(const Ref<SceneNode>& context);

template <class T>
concept Value = std::constructible_from<FormatArg, const T&> && !std::convertible_to<const T&, string_view>;
template <class... Args>
concept Arguments = (std::constructible_from<FormatArg, const Args&> && ...);

/// A text without arguments is a message as it stands; with them, a format.
template <class... Args>
string Message(string_view format, const Args&... args) {
    return sizeof...(args) == 0 ? string(format) : FormatWith(format, args...);
}
} // namespace detail

// The forms that both sets share: a value, linked or not, and either under a condition.
#define KELM_DEBUG_MESSAGE(Name, Level)                                                                      \
    template <detail::Value T>                                                                               \
    void Name(const T& message) {                                                                            \
        kelm::Log::Write(LogLevel::Level, FormatArg(message).ToString());                                    \
    }                                                                                                        \
    inline void Name(string_view message, const Ref<SceneNode>& context) {                                   \
        kelm::Log::Write(LogLevel::Level, string(message) + detail::ContextText(context));                   \
    }                                                                                                        \
    template <detail::Value T>                                                                               \
    void Name(const T& message, const Ref<SceneNode>& context) {                                             \
        Name(FormatArg(message).ToString(), context);                                                        \
    }                                                                                                        \
    template <std::same_as<bool> Condition, detail::Value T>                                                 \
    void Name(Condition condition, const T& message) {                                                       \
        if (!condition) Name(message);                                                                       \
    }                                                                                                        \
    template <std::same_as<bool> Condition, class T>                                                         \
    void Name(Condition condition, const T& message, const Ref<SceneNode>& context) {                        \
        if (!condition) Name(message, context);                                                              \
    }
// A text as it stands, or a format with its arguments, under a condition or not.
#define KELM_DEBUG_WRITE(Name, Level)                                                                        \
    KELM_DEBUG_MESSAGE(Name, Level) template <class... Args>                                                 \
    requires detail::Arguments<Args...>                                                                      \
    void Name(string_view format, const Args&... args) {                                                     \
        kelm::Log::Write(LogLevel::Level, detail::Message(format, args...));                                 \
    }                                                                                                        \
    template <std::same_as<bool> Condition, class... Args>                                                   \
    requires detail::Arguments<Args...>                                                                      \
    void Name(Condition condition, string_view format, const Args&... args) {                                \
        if (!condition) Name(format, args...);                                                               \
    }
KELM_DEBUG_WRITE(Log, Info)
KELM_DEBUG_WRITE(Warning, Warning)
KELM_DEBUG_WRITE(Error, Error)
#undef KELM_DEBUG_WRITE

/// Throws, in every kind of build; without a message, the failure's text is empty.
template <std::same_as<bool> Condition>
void Assert(Condition condition) {
    if (!condition) Throw(ErrorKind::InvalidOperation, "");
}
template <std::same_as<bool> Condition, class... Args>
requires detail::Arguments<Args...>
void Assert(Condition condition, string_view format, const Args&... args) {
    if (!condition) Throw(ErrorKind::InvalidOperation, "{}", detail::Message(format, args...));
}
template <std::same_as<bool> Condition, detail::Value T>
void Assert(Condition condition, const T& message) {
    if (!condition) Throw(ErrorKind::InvalidOperation, "{}", FormatArg(message).ToString());
}
/// Throws always. A lone truth value is a condition, not a message.
inline void Assert(string_view message) {
    Throw(ErrorKind::InvalidOperation, "{}", message);
}
template <detail::Value T>
requires(!std::same_as<T, bool>) void Assert(const T& message) {
    Throw(ErrorKind::InvalidOperation, "{}", FormatArg(message).ToString());
}

} // namespace kelm::DebugUtils

/// The later set of the same checks. It has no pause, takes a text as a message like any value, and
/// formats only under the `Format` names, always, also without arguments.
namespace kelm::NewDebugUtils {

using DebugUtils::Assert;
namespace detail = DebugUtils::detail;

#define KELM_DEBUG_FORMAT(Name, Level)                                                                       \
    KELM_DEBUG_MESSAGE(Name, Level) inline void Name(string_view message) {                                  \
        kelm::Log::Write(LogLevel::Level, string(message));                                                  \
    }                                                                                                        \
    template <std::same_as<bool> Condition>                                                                  \
    void Name(Condition condition, string_view message) {                                                    \
        if (!condition) Name(message);                                                                       \
    }                                                                                                        \
    template <class... Args>                                                                                 \
    requires detail::Arguments<Args...>                                                                      \
    void Name##Format(string_view format, const Args&... args) {                                             \
        kelm::Log::Write(LogLevel::Level, FormatWith(format, args...));                                      \
    }                                                                                                        \
    template <std::same_as<bool> Condition, class... Args>                                                   \
    requires detail::Arguments<Args...>                                                                      \
    void Name##Format(Condition condition, string_view format, const Args&... args) {                        \
        if (!condition) Name##Format(format, args...);                                                       \
    }
KELM_DEBUG_FORMAT(Log, Info)
KELM_DEBUG_FORMAT(Warning, Warning)
KELM_DEBUG_FORMAT(Error, Error)
#undef KELM_DEBUG_FORMAT
#undef KELM_DEBUG_MESSAGE

} // namespace kelm::NewDebugUtils
