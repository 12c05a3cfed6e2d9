#pragma once

#include "master/cards/sphere.h"

namespace kelm {

class CardData;

namespace SpherePanelExtensions {
/// What opening `panel` does to a card, as the panel detail and the release message say it. `cardData` is the
/// card as it is now (after the release, for one just made), `oldCardData` as it was before; the detail
/// passes the same card twice. A missing skill row reads "Master data error", and a kind outside the
/// members gives "".
string GetDetailMessage(const SpherePanelMst& panel, const CardData& cardData, const CardData& oldCardData);
} // namespace SpherePanelExtensions

} // namespace kelm
