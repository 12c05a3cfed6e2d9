#include "base/log.h"
#include "base/list.h"
#include "base/log_output.h"
#include "base/stack_trace.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <memory>

namespace kelm::Log {

namespace {

std::atomic<LogLevel> printLevel = LogLevel::Warning;
std::atomic<bool> isPrinting = true;
thread_local bool isRaising = false;

constexpr const char* LEVEL_NAMES[] = {"info", "warning", "error"};
constexpr int MAX_FRAMES = 64;

thread_local string stackTrace;

/// The function's readable name, or the module and offset when the program exports no name for it.
string FrameName(void* address) {
    Dl_info info{};
    if (dladdr(address, &info) && info.dli_sname) {
        int status = 0;
        const std::unique_ptr<char, decltype(&std::free)> readable(
            abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status), &std::free);
        return status == 0 && readable ? readable.get() : info.dli_sname;
    }
    const uintptr_t base = reinterpret_cast<uintptr_t>(info.dli_fbase);
    return fmt::format("{}+{:#x}", info.dli_fname ? info.dli_fname : "?",
                       reinterpret_cast<uintptr_t>(address) - base);
}

/// The frames of the log's caller and above, joined by line feeds; the log's own frames, and those that
/// capture the stack under them, are left out.
string CallersStack() {
    void* frames[MAX_FRAMES];
    const int count = backtrace(frames, MAX_FRAMES);
    List<string> names;
    for (int i = 0; i < count; ++i) names.push_back(FrameName(frames[i]));
    size_t first = 0;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i].find("kelm::Log::") != string::npos) first = i + 1;
    string text;
    for (size_t i = first; i < names.size(); ++i) {
        if (!text.empty()) text += '\n';
        text += names[i];
    }
    return text;
}

} // namespace

Event<LogLevel, string>& Logged() {
    // Each thread has its own, since events are not shared between threads.
    static thread_local Event<LogLevel, string> event;
    return event;
}

void SetPrintLevel(LogLevel level) {
    printLevel = level;
}

bool IsPrinting() {
    return isPrinting;
}

void SetIsPrinting(bool printing) {
    isPrinting = printing;
}

void Write(LogLevel level, const string& message) {
    if (isPrinting && level >= printLevel)
        std::fprintf(stderr, "%s: %s\n", LEVEL_NAMES[static_cast<int>(level)], message.c_str());
    if (isRaising) return;
    isRaising = true;
    if (level == LogLevel::Error) stackTrace = CallersStack();
    Logged().ForEach([&](const auto& handler) { Guarded("log handler", [&] { handler(level, message); }); });
    isRaising = false;
    stackTrace.clear();
}

const string& StackTrace() {
    return stackTrace;
}

void Exception(LogLevel level, string_view what, const std::exception& exception) {
    Write(level, fmt::format("{}: {}", what, exception.what()));
}

} // namespace kelm::Log
