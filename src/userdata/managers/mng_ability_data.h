#pragma once

#include "userdata/cards/ability_data.h"

namespace kelm::MngAbilityData {

/// The abilities of all idols.
const PtrList<AbilityData>& List();

void Clear();
void RegisterNotify();

} // namespace kelm::MngAbilityData
