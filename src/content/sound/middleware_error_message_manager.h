#pragma once

#include "base/list.h"
#include "base/types.h"

namespace kelm {

struct MiddlewareErrorLogData {
    string m_title;
    string m_message;
};

namespace MiddlewareErrorMessageManager {
/// How the sound layer begins the lines that it logs.
inline constexpr string_view LOG_PREFIX = "[Audio] ";
/// A logged install that failed on its way.
inline const string INSTALL_ERROR_MESSAGE =
    string(LOG_PREFIX) + "Error:E2016012722:Not handled exception in connecting progress";
/// A logged start of the platform's player that failed. No dialog text is chosen for it.
inline const string INITIALIZE_ERROR_MESSAGE =
    string(LOG_PREFIX) + "Error:E2015062223:failed to realize OpenSLES player.";
/// What the file system says of a folder that cannot be used.
inline const List<string> FOLDER_LOCK_ERROR_MESSAGE{"The Path does not have a valid format",
                                                    "Lock violation on path", "Access to the path"};
/// The error dialog's texts for a logged error of a failed sound install or of a folder that cannot be used;
/// absent for any other.
optional<MiddlewareErrorLogData> GetErrorLogData(string_view errorLog);
} // namespace MiddlewareErrorMessageManager

} // namespace kelm
