/*
 * Calls the callback before returning while the card list is within its limit; otherwise opens a
 * dialog that never receives it.
 */
#include "menu_kit/card_limit/over_card_dialog.h"

#include "doors/idol_scene.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/cards/card_list.h"
#include "userdata/managers/mng_card_data.h"

namespace kelm {

void KelmUtils::OpenOverCardDialog(const Action<>& onCompleted) {
    if (!IsOver(MngCardData::List())) return onCompleted();
    OpenOk(DIALOG_TEXT_ID::PRODUCE_CARD_LIMIT, [] { IdolDoor::door.LoadByType(); });
}

} // namespace kelm
