#include "content/sound/middleware_error_message_manager.h"

#include "core/strings.h"
#include "master/texts/local_system_text.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

optional<MiddlewareErrorLogData> MiddlewareErrorMessageManager::GetErrorLogData(string_view errorLog) {
    static const List<string> folderLockTexts{"The Path does not have a valid format",
                                              "Lock violation on path", "Access to the path",
                                              "Permission denied", "Read-only file system"};
    if (!IncludeAny(errorLog, folderLockTexts)) return {};
    return MiddlewareErrorLogData{
        ToText(LOCAL_SYSTEM_TEXT_ID::ERROR_APP_ERROR_TITLE),
        FormatWith(LOCAL_SYSTEM_TEXT_ID::ERROR_APP_ERROR_MESSAGE_FOLDER_LOCK, MngPlayerData::UserId())};
}

} // namespace kelm
