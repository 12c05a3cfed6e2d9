#pragma once

#include "live_rules/appeal_deck.h"
#include "live_rules/unit_info.h"

namespace kelm {

/// The card whose picture announces an appeal: the main card at the appeal's position, or, for the player's
/// support appeal, the support card. The rival's support appeal is shown by the rival's centre. A position
/// left empty shows the card that made the appeal.
Ptr<LiveCardData> AppealCutInCard(bool isMine, const AppealCardData& appeal, const UnitInfo& unit);

} // namespace kelm
