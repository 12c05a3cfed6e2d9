#pragma once

#include "base/error.h"
#include "base/log.h"
#include "core/format.h"

/// Checks for development code. Each does nothing, not even its formatting, while `condition` holds. The
/// placeholders are those of core/format.h. To write unconditionally, use `Log`.
namespace kelm::DebugUtils {

template <class... Args>
void Log(bool condition, string_view format, const Args&... args) {
    if (!condition) kelm::Log::Write(LogLevel::Info, Format(format, args...));
}

template <class... Args>
void Warning(bool condition, string_view format, const Args&... args) {
    if (!condition) kelm::Log::Write(LogLevel::Warning, Format(format, args...));
}

template <class... Args>
void Error(bool condition, string_view format, const Args&... args) {
    if (!condition) kelm::Log::Write(LogLevel::Error, Format(format, args...));
}

// The familiar names. Without a condition they always write.
#define KELM_DEBUG_FORMAT(Name, Plain, Level)                                                                \
    template <class... Args>                                                                                 \
    void Name(string_view format, const Args&... args) {                                                     \
        kelm::Log::Write(LogLevel::Level, Format(format, args...));                                          \
    }                                                                                                        \
    template <std::same_as<bool> Condition, class... Args>                                                   \
    void Name(Condition condition, string_view format, const Args&... args) {                                \
        Plain(condition, format, args...);                                                                   \
    }
KELM_DEBUG_FORMAT(LogFormat, Log, Info)
KELM_DEBUG_FORMAT(WarningFormat, Warning, Warning)
KELM_DEBUG_FORMAT(ErrorFormat, Error, Error)
#undef KELM_DEBUG_FORMAT

/// Throws, in every kind of build.
template <class... Args>
void Assert(bool condition, string_view format = "an assertion failed", const Args&... args) {
    if (!condition) Throw(ErrorKind::InvalidOperation, "{}", Format(format, args...));
}

} // namespace kelm::DebugUtils
