#pragma once

#include "live_rules/appeal_deck.h"
#include "live_rules/unit_info.h"

namespace kelm {

/// The card whose picture announces an appeal: the main card at the appeal's position, or, for a support
/// appeal where `isSupportCardShown`, the support card. A position left empty has none to show.
Ptr<LiveCardData> AppealCutInCard(bool isSupportCardShown, const AppealCardData& appeal,
                                  const UnitInfo& unit);

} // namespace kelm
