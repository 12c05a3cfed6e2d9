#include "base/log.h"

#include <atomic>
#include <cstdio>

namespace kelm::Log {

namespace {

std::atomic<LogLevel> printLevel = LogLevel::Warning;
thread_local bool isRaising = false;

constexpr const char* LEVEL_NAMES[] = {"info", "warning", "error"};

} // namespace

Event<LogLevel, string>& Logged() {
    // Each thread has its own, since events are not shared between threads.
    static thread_local Event<LogLevel, string> event;
    return event;
}

void SetPrintLevel(LogLevel level) {
    printLevel = level;
}

void Write(LogLevel level, const string& message) {
    if (level >= printLevel)
        std::fprintf(stderr, "%s: %s\n", LEVEL_NAMES[static_cast<int>(level)], message.c_str());
    if (isRaising) return;
    isRaising = true;
    Logged().ForEach([&](const auto& handler) { Guarded("log handler", [&] { handler(level, message); }); });
    isRaising = false;
}

void Exception(LogLevel level, string_view what, const std::exception& exception) {
    Write(level, fmt::format("{}: {}", what, exception.what()));
}

} // namespace kelm::Log
