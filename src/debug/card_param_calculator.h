#pragma once

#include "userdata/cards/card_data.h"

namespace kelm::DebugCardParamCalculator {

/// A report, for developers, of a card's parameters before and after its always-on abilities.
string CreateReport(const CardData& card);
/// Writes that to the log.
void ShowCardParam(const CardData& card);

} // namespace kelm::DebugCardParamCalculator
