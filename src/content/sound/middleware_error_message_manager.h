#pragma once

#include "base/list.h"
#include "base/types.h"

namespace kelm {

struct MiddlewareErrorLogData {
    string Title;
    string Message;
};

namespace MiddlewareErrorMessageManager {
/// What the file system says of a folder that cannot be used: the first three on any device, the last two
/// as this platform words them.
inline const List<string> FOLDER_LOCK_ERROR_MESSAGE{"The Path does not have a valid format",
                                                    "Lock violation on path", "Access to the path",
                                                    "Permission denied", "Read-only file system"};
/// The error dialog's texts for a logged error that says that a folder cannot be used; absent for any other.
optional<MiddlewareErrorLogData> GetErrorLogData(string_view errorLog);
} // namespace MiddlewareErrorMessageManager

} // namespace kelm
