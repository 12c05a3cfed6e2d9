/*
 * Wraps a result code in a `ServerError`, whose kind is fixed by the function called, and raises
 * it on the one shared event, `Raised`. Callers thus report an error without knowing the dialog
 * that shows it.
 */
#include "net/server_errors.h"

namespace kelm::ServerErrors {

using Kind = ServerError::Kind;

Event<const ServerError&> Raised;

void OnError(RESULT_CODE code) {
    Raised({Kind::General, code});
}
void OnPlayerError(RESULT_CODE code) {
    Raised({Kind::Player, code});
}
void OnItemError(RESULT_CODE code) {
    Raised({Kind::Item, code});
}
void OnCardError(RESULT_CODE code) {
    Raised({Kind::Card, code});
}
void OnCoopMatchingError(RESULT_CODE code) {
    Raised({Kind::CoopMatching, code});
}
void OnBattleMatchingError(RESULT_CODE code) {
    Raised({Kind::BattleMatching, code});
}
void RecvErrorNotify(RESULT_CODE code) {
    Raised({Kind::Notify, code});
}

void OnFriendError(RESULT_CODE code, string name, Action<> onClosed) {
    Raised({Kind::Friend, code, std::move(name), std::move(onClosed)});
}

void OnCoopMatchingError(RESULT_CODE code, Action<> onClosed) {
    // The empty braces fill `Name`, which stands before `OnClosed` in the record.
    Raised({Kind::CoopMatching, code, {}, std::move(onClosed)});
}

} // namespace kelm::ServerErrors
