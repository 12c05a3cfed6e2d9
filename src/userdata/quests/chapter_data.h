#pragma once

#include "userdata/quests/quest_data.h"

namespace kelm {

/// The player's progress through one chapter, over all difficulties of its episodes, as it stood when the
/// record was made: a later change to the quests shows in a new record.
class ChapterData {
public:
    /// `quests` are the player's records of the chapter's quests.
    ChapterData(u32 chapterId, PtrList<QuestData> quests);

    u32 ChapterId() const { return m_chapterId; }
    /// That of the first quest, or 0 for a chapter without any.
    u32 EpisodeId() const { return m_episodeId; }
    /// 0 and empty for a chapter without a row.
    u32 ChapterNumber() const { return m_chapterNumber; }
    const string& Name() const { return m_name; }
    const PtrList<QuestData>& QuestList() const { return m_questList; }
    /// The chapter's quests of that difficulty, in the order of the list.
    PtrList<QuestData> GetQuestListAtDifficultType(QUEST_DIFFICULT_TYPE type) const {
        return QuestDataExt::FindAllAtDifficultType(m_questList, type);
    }
    int GetCountAtDifficultType(QUEST_DIFFICULT_TYPE type) const;
    bool ContainsQuestId(QUEST_DIFFICULT_TYPE type, u32 questId) const;

    /// In percent, rounded down. Every quest of the chapter in the table, locked ones and the tutorial's
    /// course too, counts its clear and its three missions.
    int Progress() const { return m_progress; }
    bool IsNew() const { return m_isNew; }
    /// Every quest of the chapter in the table is the player's, and cleared.
    bool IsClear() const { return m_isClear; }
    /// As `IsClear`, with all three missions of each.
    bool IsComplete() const { return m_isComplete; }
    QuestStatus Status() const { return m_status; }

private:
    PtrList<QuestData> m_questList;
    u32 m_chapterId;
    u32 m_episodeId = 0;
    u32 m_chapterNumber = 0;
    string m_name;
    int m_progress = 0;
    bool m_isNew = false, m_isClear = false, m_isComplete = false;
    QuestStatus m_status = QuestStatus::NONE;
};

/// The chapters of `quests`, in the order of the first quest of each.
PtrList<ChapterData> ToChapterList(const PtrList<QuestData>& quests);

} // namespace kelm
