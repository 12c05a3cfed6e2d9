#pragma once

#include "userdata/quests/quest_data.h"

namespace kelm::MngQuestData {

/// The unlocked quests.
const PtrList<QuestData>& List();
/// Whether the last episode has been cleared on the easy difficulty.
bool CanPlayEnding();

void Clear();
void RegisterNotify();

} // namespace kelm::MngQuestData
