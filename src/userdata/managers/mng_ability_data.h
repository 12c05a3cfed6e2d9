#pragma once

#include "userdata/cards/ability_data.h"

namespace kelm::MngAbilityData {

/// The abilities of all idols.
const PtrList<AbilityData>& List();

/// What the pushes do: an insert of an ability that is held updates it; an update of one that is not held is
/// ignored.
void OnRecvAbilityInsertR(const kelm::List<AbilityDataP>& abilities);
void OnRecvAbilityUpdateR(const kelm::List<AbilityDataP>& abilities);

void Clear();
void RegisterNotify();

} // namespace kelm::MngAbilityData
