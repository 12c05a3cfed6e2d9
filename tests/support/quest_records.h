#pragma once

#include "master/quests/quest.h"
#include "protocol/messages/quest.h"
#include "userdata/quests/quest_data.h"

namespace kelm::test {

/// Records of the first quests of the sample's chapter 1 (ten quests, the tutorial's course the last), each
/// with so many points: its clear, then its three missions.
inline PtrList<QuestData> FirstChapterQuests(const List<int>& points) {
    const auto rows = QuestTable::FindAllAtChapterId(1);
    PtrList<QuestData> quests;
    for (int i = 0; i < points.Count(); ++i) {
        QuestDataP data;
        data.quest_id = rows[i]->QuestId();
        data.new_flag = points[i] == 0;
        data.clear_flag = points[i] > 0;
        quests.push_back(New<QuestData>(data));
        quests.back()->SetMissionClearFlagAll(points[i] > 1, points[i] > 2, points[i] > 3);
    }
    return quests;
}

} // namespace kelm::test
