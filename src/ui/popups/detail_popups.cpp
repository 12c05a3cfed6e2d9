/*
 * Reaches each popup through its static Close, so the caller needs no reference to them.
 */
#include "ui/popups/detail_popups.h"

#include "ui/popups/card_detail.h"
#include "ui/popups/costume_detail.h"
#include "ui/popups/skill_details.h"

namespace kelm {

void KelmUtils::CloseDialogForMultiRoom() {
    CardDetailUI::Close();
    CostumeDetailUI::Close();
    AbilityDetailUI::Close();
}

} // namespace kelm
