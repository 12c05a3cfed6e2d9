#pragma once

#include "base/log.h"

namespace kelm::test {

/// The kind of the `Error` that `work` throws; empty when it throws none.
template <class Work>
optional<ErrorKind> ThrownKind(Work work) {
    try {
        work();
    } catch (const Error& error) {
        return error.Kind();
    }
    return std::nullopt;
}

/// The message of the exception that `work` throws; empty when it throws none.
template <class Work>
string ThrownMessage(Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

/// Collects what is logged while it lives.
class LogCapture : public Object {
public:
    LogCapture() {
        Log::Logged() += Weak(this, [this](LogLevel level, const string& line) {
            if (level != LogLevel::Info) (level == LogLevel::Error ? errors : warnings).push_back(line);
        });
    }

    std::vector<string> errors;
    std::vector<string> warnings;
};

} // namespace kelm::test
