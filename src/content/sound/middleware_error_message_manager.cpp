#include "content/sound/middleware_error_message_manager.h"

#include "core/strings.h"
#include "master/texts/local_system_text.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

optional<MiddlewareErrorLogData> MiddlewareErrorMessageManager::GetErrorLogData(string_view errorLog) {
    // Sound files are fetched like any other download, so a failed install ends in the download error dialog
    // and never in a logged error of its own.
    if (!IncludeAny(errorLog, FOLDER_LOCK_ERROR_MESSAGE)) return {};
    return MiddlewareErrorLogData{
        ToText(LOCAL_SYSTEM_TEXT_ID::ERROR_APP_ERROR_TITLE),
        FormatWith(LOCAL_SYSTEM_TEXT_ID::ERROR_APP_ERROR_MESSAGE_FOLDER_LOCK, MngPlayerData::UserId())};
}

} // namespace kelm
