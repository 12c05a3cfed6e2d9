#pragma once

#include "base/event.h"

#include <exception>
#include <fmt/core.h>

namespace kelm {

enum class LogLevel { Info, Warning, Error };

/// The log. Any error sends the player to the title, so something benign is a warning.
namespace Log {

/// Raised for every line, except those that its own handlers log.
Event<LogLevel, string>& Logged();

void Write(LogLevel level, const string& message);

/// Lines below this level are raised but not printed. The default is `Warning`.
void SetPrintLevel(LogLevel level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

void Exception(LogLevel level, string_view what, const std::exception& exception);

} // namespace Log

/// Runs `work`. If it throws, logs that under the name `what` and answers false.
template <class Work>
bool Guarded(string_view what, Work&& work, LogLevel level = LogLevel::Error) {
    try {
        work();
        return true;
    } catch (const std::exception& exception) {
        Log::Exception(level, what, exception);
        return false;
    }
}

} // namespace kelm
