#pragma once

#include "userdata/cards/ability_data.h"

namespace kelm::ability_edit {

KELM_ENUM(AbilityToggle, REMOVED, ADDED, FULL);

/// A tap on an ability of the list: a chosen one leaves, another joins while the card has a free slot.
AbilityToggle ToggleAbility(PtrList<AbilityData>& chosen, const Ptr<AbilityData>& ability, int slots);

} // namespace kelm::ability_edit
