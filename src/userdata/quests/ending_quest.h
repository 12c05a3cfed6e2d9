#pragma once

#include "master/story/ending.h"
#include "userdata/quests/quest_data.h"

namespace kelm::EndingStgMstExt {

/// Whether clearing the quest of that record leads to the ending.
inline bool CheckEndingQuest(const EndingStgMst& row, const QuestData& quest) {
    return CheckEndingQuest(row, quest.ChapterId(), quest.EpisodeNumber());
}

} // namespace kelm::EndingStgMstExt
