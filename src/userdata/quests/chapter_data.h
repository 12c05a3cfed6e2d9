#pragma once

#include "userdata/quests/quest_data.h"

namespace kelm {

/// The player's progress through one chapter, over all difficulties of its episodes.
class ChapterData {
public:
    /// `quests` are the player's records of the chapter's quests.
    ChapterData(u32 chapterId, PtrList<QuestData> quests);

    u32 ChapterId() const { return m_chapterId; }
    /// That of the first quest, or 0 for a chapter without any.
    u32 EpisodeId() const;
    /// 0 and empty for a chapter without a row.
    u32 ChapterNumber() const { return OrEmpty(m_mst).ChapterNumber; }
    const string& Name() const { return OrEmpty(m_mst).Name; }
    const PtrList<QuestData>& QuestList() const { return m_questList; }
    /// The chapter's quests of that difficulty, in the order of the list.
    PtrList<QuestData> GetQuestListAtDifficultType(QUEST_DIFFICULT_TYPE type) const {
        return QuestDataExt::FindAllAtDifficultType(m_questList, type);
    }
    int GetCountAtDifficultType(QUEST_DIFFICULT_TYPE type) const;
    bool ContainsQuestId(QUEST_DIFFICULT_TYPE type, u32 questId) const;

    /// In percent, rounded down. Every quest of the chapter in the table, locked ones and the tutorial's
    /// course too, counts its clear and its three missions.
    int Progress() const;
    bool IsNew() const { return Any(m_questList, &QuestData::IsNew); }
    bool IsClear() const { return IsAllUnlocked() && All(m_questList, &QuestData::IsClear); }
    bool IsComplete() const { return IsAllUnlocked() && All(m_questList, &QuestData::IsComplete); }
    QuestStatus Status() const;

private:
    bool IsAllUnlocked() const { return m_questList.Count() == m_questCount; }

    u32 m_chapterId;
    Ptr<QuestChapterMst> m_mst;
    PtrList<QuestData> m_questList;
    int m_questCount;
};

/// The chapters of `quests`, in the order of the first quest of each.
PtrList<ChapterData> ToChapterList(const PtrList<QuestData>& quests);

} // namespace kelm
