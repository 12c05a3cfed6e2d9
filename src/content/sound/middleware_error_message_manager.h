#pragma once

#include "base/list.h"
#include "base/types.h"
#include "core/middleware_log_texts.h"

namespace kelm {

struct MiddlewareErrorLogData {
    string m_title;
    string m_message;
};

namespace MiddlewareErrorMessageManager {
/// A logged install that failed on its way.
inline const string INSTALL_ERROR_MESSAGE =
    string(LOG_PREFIX) + "Error:E2016012722:Not handled exception in connecting progress";
/// What the file system says of a folder that cannot be used.
inline const List<string> FOLDER_LOCK_ERROR_MESSAGE{"The Path does not have a valid format",
                                                    "Lock violation on path", "Access to the path"};
/// The error dialog's texts for a logged error of a failed sound install or of a folder that cannot be used;
/// absent for any other.
optional<MiddlewareErrorLogData> GetErrorLogData(string_view errorLog);
} // namespace MiddlewareErrorMessageManager

} // namespace kelm
