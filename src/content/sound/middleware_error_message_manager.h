#pragma once

#include "base/types.h"

namespace kelm {

struct MiddlewareErrorLogData {
    string Title;
    string Message;
};

namespace MiddlewareErrorMessageManager {
/// The error dialog's texts for a logged error that says that a folder cannot be used; absent for any other.
optional<MiddlewareErrorLogData> GetErrorLogData(string_view errorLog);
} // namespace MiddlewareErrorMessageManager

} // namespace kelm
