/*
 * Recognises two kinds of sound error by fragments of the log text and builds the dialog's title
 * and message, with the user id formatted into the message.
 */
#include "content/sound/middleware_error_message_manager.h"

#include "core/strings.h"
#include "master/texts/local_system_text.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

optional<MiddlewareErrorLogData> MiddlewareErrorMessageManager::GetErrorLogData(string_view errorLog) {
    LOCAL_SYSTEM_TEXT_ID message;
    // Tested first, so a log that holds both kinds of fragment gets the install message.
    if (errorLog.find(INSTALL_ERROR_MESSAGE) != string_view::npos)
        message = LOCAL_SYSTEM_TEXT_ID::ERROR_APP_ERROR_MESSAGE_MIDDLEWARE_SOUND_INSTALL;
    else if (IncludeAny(errorLog, FOLDER_LOCK_ERROR_MESSAGE))
        message = LOCAL_SYSTEM_TEXT_ID::ERROR_APP_ERROR_MESSAGE_FOLDER_LOCK;
    else
        return {};
    return MiddlewareErrorLogData{ToText(LOCAL_SYSTEM_TEXT_ID::ERROR_APP_ERROR_TITLE),
                                  FormatWith(message, MngPlayerData::UserId())};
}

} // namespace kelm
