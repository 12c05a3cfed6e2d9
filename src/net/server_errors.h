#pragma once

#include "base/action.h"
#include "base/event.h"
#include "net/result_code.h"

namespace kelm {

/// Something the player must be told about, on its way up to the error dialog.
struct ServerError {
    /// Chooses the wording. All but the last two look up a text for `Code`.
    enum class Kind {
        General, ///< The server-error dialog whatever the code, then the title.
        Player,
        Item,
        Card,
        Friend,
        CoopMatching,
        BattleMatching,
        Notify,       ///< Handled like a pushed error notice.
        LinkFailed,   ///< The real-time link could not be opened.
        LinkTampered, ///< A real-time frame failed its check; leads to the title.
    };

    Kind About = Kind::General;
    RESULT_CODE Code = RESULT_CODE::ERROR_GENERIC;
    string Name = {}; ///< The other player, for `Kind::Friend`.
    Action<> OnClosed = {};
};

/// Error callbacks for the layers below the error dialog.
namespace ServerErrors {

/// The error dialog listens here.
extern Event<const ServerError&> Raised;

void OnError(RESULT_CODE code);
void OnPlayerError(RESULT_CODE code);
void OnItemError(RESULT_CODE code);
void OnCardError(RESULT_CODE code);
void OnFriendError(RESULT_CODE code, string name, Action<> onClosed = {});
void OnCoopMatchingError(RESULT_CODE code);
/// `onClosed` runs when the player has dismissed the message.
void OnCoopMatchingError(RESULT_CODE code, Action<> onClosed);
void OnBattleMatchingError(RESULT_CODE code);
void RecvErrorNotify(RESULT_CODE code);

} // namespace ServerErrors
} // namespace kelm
