#pragma once

#include "base/error.h"
#include "base/log.h"
#include "core/format.h"

/// Checks for development code. A form with a condition does nothing, not even its formatting, while the
/// condition holds; one without writes always. The placeholders are those of core/format.h. The condition is
/// a `bool` and nothing that converts to one, so that a text is never taken for a condition.
namespace kelm::DebugUtils {

#define KELM_DEBUG_WRITE(Name, Level)                                                                        \
    template <class... Args>                                                                                 \
    void Name(string_view format, const Args&... args) {                                                     \
        kelm::Log::Write(LogLevel::Level, sizeof...(args) == 0 ? string(format) : Format(format, args...));  \
    }                                                                                                        \
    template <std::same_as<bool> Condition, class... Args>                                                   \
    void Name(Condition condition, string_view format, const Args&... args) {                                \
        if (!condition) Name(format, args...);                                                               \
    }
KELM_DEBUG_WRITE(Log, Info)
KELM_DEBUG_WRITE(Warning, Warning)
KELM_DEBUG_WRITE(Error, Error)
// The familiar names of the formatting forms.
KELM_DEBUG_WRITE(LogFormat, Info)
KELM_DEBUG_WRITE(WarningFormat, Warning)
KELM_DEBUG_WRITE(ErrorFormat, Error)
#undef KELM_DEBUG_WRITE

/// Throws, in every kind of build.
template <std::same_as<bool> Condition, class... Args>
void Assert(Condition condition, string_view format = "an assertion failed", const Args&... args) {
    if (!condition) Throw(ErrorKind::InvalidOperation, "{}", Format(format, args...));
}
/// Throws always.
inline void Assert(string_view message) {
    Throw(ErrorKind::InvalidOperation, "{}", message);
}

} // namespace kelm::DebugUtils

namespace kelm {
/// The later set of the same checks.
namespace NewDebugUtils = DebugUtils;
} // namespace kelm
