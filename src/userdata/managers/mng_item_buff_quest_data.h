#pragma once

#include "userdata/items/item_data.h"

namespace kelm::MngItemBuffQuestData {

/// The buffs that are active for the next course.
const PtrList<ItemBuffQuestData>& List();

void Clear();
void RegisterNotify();

} // namespace kelm::MngItemBuffQuestData
