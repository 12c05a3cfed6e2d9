#pragma once

#include "userdata/items/item_data.h"

namespace kelm::MngItemBuffQuestData {

/// The buffs that are active for the next course.
const PtrList<ItemBuffQuestData>& List();
/// The login's buffs replace those held.
void OnRecvLoadDataR(const kelm::List<u32>& questBuffIds);
/// Granted buffs go after those held.
void OnRecvQuestBuffInsertR(const kelm::List<u32>& questBuffIds);

void Clear();
void RegisterNotify();

} // namespace kelm::MngItemBuffQuestData
